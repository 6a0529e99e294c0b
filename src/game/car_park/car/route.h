#pragma once

#include <vector>

#include "engine/core/math.h"

namespace drivlo {

/// Straight legs through some points, addressed by the distance from the first.
class Route {
public:
    Route(engine::Vec3 start, const std::vector<engine::Vec3>& points);

    float Length() const { return distances_.back(); }
    /// Clamped to the two ends.
    engine::Vec3 PointAt(float distance) const;

private:
    std::vector<engine::Vec3> points_;
    /// Of each point; strictly rising.
    std::vector<float> distances_;
};

}  // namespace drivlo
