/*
 * Borrows an effect from the pool, places and plays it, then waits for its particles to stop
 * before giving it back.
 */
#include "game/classic/effects/vfx_controller.h"

#include "engine/render/particle_system.h"
#include "framework/pool/object_pool_manager.h"
#include "game/classic/map/scene_object_extensions.h"

namespace drivlo {

engine::Task<> VfxController::SpawnVfxAsync(std::string key, engine::Vec3 position, engine::Vec3 scale,
                                            std::optional<engine::Quat> rotation) {
    const engine::Handle<engine::SceneObject> effect = co_await pools_.Spawn(key, {.position = position});
    SetLayer(*effect, 0, true);
    const engine::Handle<engine::ParticleSystem> particles =
        effect->RequireComponent<engine::ParticleSystem>();
    // The zero vector normalizes to zero, so the default argument leaves the scale alone.
    if (engine::Normalized(scale) != engine::Vec3{}) effect->GetTransform().SetLocalScale(scale);
    if (rotation) effect->GetTransform().SetRotation(*rotation);
    particles->Play();
    // The handle is tested first, so the wait also ends if the particle system is destroyed while
    // playing.
    co_await engine::WaitUntil([particles] { return !particles || !particles->IsPlaying(); });
    pools_.Recycle(effect);
}

}  // namespace drivlo
