#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A chain of thin walls along a line in the XY plane. Each wall is a child object with a box.
class EdgeCollider final : public Component {
public:
    float thickness = 0.1f;
    /// The walls span world z from -depth / 2 to depth / 2.
    float depth = 1;

    const std::vector<Vec2>& Points() const { return points_; }
    /// In world space, as the object stands now.
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<Vec2> points_;
    std::vector<Handle<SceneObject>> walls_;

    DESCRIBE(EdgeCollider, (Component), thickness, depth)
};

}  // namespace engine
