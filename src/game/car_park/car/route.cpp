/*
 * Measures a path by its running length and drops points that add nothing to it, so no leg has
 * zero length to divide by.
 */
#include "game/car_park/car/route.h"

#include <algorithm>

namespace drivlo {

Route::Route(engine::Vec3 start, const std::vector<engine::Vec3>& points) : points_{start}, distances_{0} {
    for (const engine::Vec3& point : points) {
        const float distance = Length() + glm::distance(points_.back(), point);
        if (distance == Length()) continue;
        points_.push_back(point);
        distances_.push_back(distance);
    }
}

// With points (0,0,0), (3,0,0), (3,4,0) the distances are 0, 3, 7; at 5 the share is 2 / 4, which
// gives (3,2,0).
engine::Vec3 Route::PointAt(float distance) const {
    if (distance <= 0) return points_.front();
    if (distance >= Length()) return points_.back();
    const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    const float share = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(points_[next - 1], points_[next], share);
}

}  // namespace drivlo
