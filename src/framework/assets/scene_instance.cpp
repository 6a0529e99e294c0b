/*
 * Brings a scene into the world at most once, and takes it out only while it is there.
 */
#include "framework/assets/scene_instance.h"

namespace kivo {

engine::Task<> SceneInstance::ActivateAsync() {
    co_await engine::EndOf(engine::Phase::Destruction);
    // Two calls in one frame both wait, and the second then finds the flag set.
    if (std::exchange(isActivated_, true)) co_return;
    inWorld_ = engine::GetWorld().LoadSceneNow(*template_, mode_).GetLifetime();
}

engine::Task<> SceneInstance::UnloadAsync() const {
    return inWorld_.IsAlive() ? engine::GetWorld().UnloadScene(Name()) : engine::Task<>();
}

}  // namespace kivo
