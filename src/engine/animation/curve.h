#pragma once

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace engine {

struct SplinePoint {
    Vec3 position;
    /// Which way is up for whatever rides through the point. Any length.
    Vec3 normal = kUp;

    DESCRIBE(SplinePoint, (), position, normal)
};

/// A place on a curve. `rotation` turns +Z along the curve and +Y to its normal.
struct SplineSample {
    Vec3 position;
    Quat rotation;
};

/// A smooth Catmull-Rom curve through control points.
///
/// A `percent` runs from 0 to 1 and goes by control point, not by distance: point i of n lies at
/// i / (n - 1). Percents outside that range are clamped.
class Curve {
public:
    Curve() = default;
    /// Lengths are measured along `subdivisions` straight pieces per pair of points.
    explicit Curve(std::vector<SplinePoint> points, int subdivisions = 8);

    const std::vector<SplinePoint>& Points() const { return points_; }

    Vec3 PositionAt(double percent) const;
    SplineSample SampleAt(double percent) const;

    double PercentOfPoint(int index) const;
    /// The first control point at or beyond `percent`.
    int PointAtOrAfter(double percent) const;

    float Length() const { return distances_.back(); }
    float DistanceAt(double percent) const;
    double PercentAtDistance(float distance) const;

private:
    struct Segment;

    Segment SegmentAt(double percent) const;
    Vec3 DirectionAtPoint(int index) const;
    int LastIndex() const;

    std::vector<SplinePoint> points_;
    /// From the start to evenly spaced percents.
    std::vector<float> distances_{0};
};

}  // namespace engine
