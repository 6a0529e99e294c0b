/*
 * Finds the map point under a screen position by casting a ray, and reads touches from the input
 * system.
 */
#include "game/car_park/terrain/pointer_pick.h"

#include "engine/physics/physics_world.h"

namespace drivlo {

engine::Vec3 PickMapPoint(const engine::Camera& camera, engine::Vec2 screen, float lift) {
    // One bit for each layer, so the ray passes through everything else.
    constexpr std::uint32_t kSurfaceLayers = 1U << 1 | 1U << 3;
    const auto hit =
        engine::System<engine::PhysicsWorld>().Raycast(camera.ScreenPointToRay(screen), kSurfaceLayers);
    if (!hit) return {};
    // Taking z from the object keeps the result at one depth, wherever on the surface the ray
    // lands.
    return {hit->point.x, hit->point.y, hit->collider->GetTransform().Position().z - lift};
}

int TouchUtility::TouchCount() {
    return static_cast<int>(engine::System<engine::Input>().Touches().size());
}

engine::Touch TouchUtility::GetTouch(int index) {
    return engine::System<engine::Input>().Touches().at(index);
}

}  // namespace drivlo
