#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A curve that moves with its object. In a template its points are local: `"points": [[[0, 0, 0]], [[0, 0,
/// 2]]]`, each a position and, if wanted, a normal. Its operations are in world space; percents are those of
/// Curve.
class Spline final : public Component {
public:
    /// Raised by SetPoints, unless the spline is disabled.
    Event<> changed;

    int PointCount() const { return static_cast<int>(points_.size()); }
    std::vector<SplinePoint> Points() const;
    void SetPoints(std::vector<SplinePoint> points);

    Vec3 PositionAt(double percent) const {
        return GetTransform().TransformPoint(curve_.PositionAt(percent));
    }
    SplineSample SampleAt(double percent) const;
    double PercentOfPoint(int index) const { return curve_.PercentOfPoint(index); }
    int PointAtOrAfter(double percent) const { return curve_.PointAtOrAfter(percent); }
    /// For an evenly scaled object.
    float Length() const { return curve_.Length() * std::abs(GetTransform().LossyScale().z); }

    const Curve& LocalCurve() const { return curve_; }

private:
    void OnLoaded() override { curve_ = Curve(points_); }

    std::vector<SplinePoint> points_;
    Curve curve_;

    DESCRIBE(Spline, (Component), points_)
};

/// A component that keeps something on a spline.
class SplineFollower : public Component {
public:
    /// The nearest spline at or above this object, unless set.
    Handle<Spline> spline;

protected:
    /// Runs when the object is created and whenever the spline changes.
    virtual void Follow() = 0;

    void OnLoaded() override;
    void OnCreate() override;

private:
    DESCRIBE(SplineFollower, (Component), spline)
};

/// Puts its object on a spline, facing along it. Until the next change others may move or turn the object.
class SplinePositioner final : public SplineFollower {
public:
    double Percent() const { return percent_; }
    void SetPercent(double percent);

private:
    void Follow() override;

    double percent_ = 0;

    DESCRIBE(SplinePositioner, (SplineFollower), percent_)
};

}  // namespace engine
