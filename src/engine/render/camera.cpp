/*
 * Converts between world, eye and screen, and picks the camera that draws the world. All the
 * conversions rest on HalfExtentAt, so drawing and picking agree on what is visible.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/device/display.h"
#include "engine/render/stage.h"

namespace engine {

Camera* Camera::Main() {
    const auto& cameras = System<Stage>().cameras;
    // Searches backwards, so the latest enabled wins.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                    [](const Camera* camera) { return camera->cullingMask != 0; });
    return found == cameras.rend() ? nullptr : *found;
}

Mat4 Camera::WorldToEye() const {
    return glm::translate(glm::mat4_cast(glm::inverse(GetTransform().Rotation())),
                          -GetTransform().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = WorldToEye() * Vec4(world, 1);
    // Maps -1..1 across the view to 0..size in pixels. A negative z is behind the camera, where a
    // perspective view mirrors x and y.
    return {(Vec2(seen) / HalfExtentAt(seen.z) + 1.f) / 2.f * System<Display>().Size(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 offCenter = Vec2(screen) / System<Display>().Size() * 2.f - 1.f;
    return GetTransform().Position() +
           GetTransform().Rotation() * Vec3(offCenter * HalfExtentAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // Taking two depths serves both projections: orthographic rays come out parallel.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Vec2 Camera::HalfExtentAt(float depth) const {
    const float aspect = System<Display>().Aspect();
    const float height = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView / 2));
    // With a narrowest aspect of 1.5 and a square view, both extents grow by 1.5, so the width
    // stays as it would be at 1.5. Zero leaves them alone.
    return Vec2(aspect, 1) * height * std::max(1.f, narrowestAspect / aspect);
}

void Camera::OnEnable() {
    System<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(System<Stage>().cameras, this);
}

}  // namespace engine
