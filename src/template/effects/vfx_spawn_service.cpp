/*
 * Loads a random effect template, spawns it near the target, lets it rise if asked, and recycles
 * it after its time is up.
 */
#include "template/effects/vfx_spawn_service.h"

#include "engine/animation/transform_tweens.h"
#include "engine/core/engine.h"
#include "framework/assets/game_assets.h"
#include "framework/collections/random_picks.h"
#include "framework/pool/object_pool_extensions.h"

namespace veyra {
namespace {

constexpr double kLifeSeconds = 2;
constexpr int kMostTiltDegrees = 50;

}  // namespace

engine::Task<> VeyraVFXSpawnService::SpawnVFX(engine::Handle<engine::Transform> target,
                                              std::vector<std::string> listVFXKey, bool randomRotate,
                                              bool isFloat) {
    const auto original =
        co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(kivo::RandomElement(listVFXKey));
    // The target may have been destroyed while the template was loading, so it is checked, and its
    // position read, only now.
    if (!target) co_return;

    engine::Random& random = engine::GameRandom();
    const engine::Vec3 origin = target->Position();
    // A target at (3, 5) gives x from 2 to 4 and y from 5 to 7; z is -1 whatever the target's
    // depth.
    kivo::SpawnPlace place{
        .position = {origin.x + random.Range(-1.f, 1.f), origin.y + random.Range(0.f, 2.f), -1}};
    if (randomRotate)
        place.rotation = engine::FromEuler({0, 0, random.Range(-kMostTiltDegrees, kMostTiltDegrees)});

    const auto effect = kivo::Spawn(original, place);
    if (isFloat) engine::MoveY(effect->GetTransform(), place.position.y + 1, 1);
    co_await engine::Delay(kLifeSeconds);
    kivo::Recycle(effect);
}

}  // namespace veyra
