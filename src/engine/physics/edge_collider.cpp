/*
 * Turns a line of points into child objects with box colliders, one for each pair of neighbouring
 * points, replacing the walls of the line before.
 */
#include "engine/physics/edge_collider.h"

#include <cmath>

#include "engine/physics/collider.h"

namespace engine {

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    for (const auto& wall : std::exchange(walls_, {})) Destroy(wall);
    points_ = std::move(points);

    // Fewer than two points leave no walls. From (0, 0) to (2, 2) the wall sits at (1, 1), turned
    // by 45 degrees and about 2.83 long.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 span = points_[i] - points_[i - 1];
        SceneObject& wall = CreateObject("Wall", &GetTransform());
        wall.GetTransform().SetPosition(Vec3(points_[i - 1] + span / 2.0f, 0));
        wall.GetTransform().SetEulerAngles({0, 0, glm::degrees(std::atan2(span.y, span.x))});
        wall.AddComponent<BoxCollider>(
            [&](BoxCollider& box) { box.size = {glm::length(span), thickness, depth}; });
        walls_.emplace_back(wall);
    }
}

}  // namespace engine
