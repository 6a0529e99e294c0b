#pragma once

#include "engine/device/input.h"
#include "engine/render/camera.h"

namespace drivlo {

/// Where the ray through a screen point meets a map's surface (layers 1 and 3): at the hit's x and y, and
/// `lift` in front of the hit object's own z. The zero vector, which stands for no point, if it meets none.
engine::Vec3 PickMapPoint(const engine::Camera& camera, engine::Vec2 screen, float lift);

inline bool IsNoPoint(engine::Vec3 point) {
    return glm::dot(point, point) < 1e-10f;
}

/// The fingers on the screen.
struct TouchUtility {
    static constexpr bool Enabled = true;

    static int TouchCount();
    /// Throws for an index beyond the count.
    static engine::Touch GetTouch(int index);
};

}  // namespace drivlo
