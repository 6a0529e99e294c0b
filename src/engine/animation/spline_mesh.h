#pragma once

#include <memory>

#include "engine/animation/cross_section.h"
#include "engine/animation/spline.h"

namespace engine {

/// Bends the model of its object's MeshRenderer along a stretch of a spline. Author the model along Z with
/// the spline through its origin: what runs through its middle is drawn out over the whole stretch.
/// The mesh keeps its last form when this component goes.
class SplineMesh final : public SplineFollower {
public:
    /// The percents between which it shows. A change is drawn in the frame's late update.
    double ClipFrom() const { return clipFrom_; }
    double ClipTo() const { return clipTo_; }
    void SetClipFrom(double percent);
    void SetClipTo(double percent);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Follow() override { isStale_ = true; }

    double clipFrom_ = 0;
    double clipTo_ = 1;
    CrossSection section_;
    std::shared_ptr<Mesh> mesh_;
    bool isStale_ = true;

    DESCRIBE(SplineMesh, (SplineFollower), clipFrom_, clipTo_)
};

}  // namespace engine
