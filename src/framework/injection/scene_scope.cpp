/*
 * Finds the loaded scene's scope, remembers it, and resolves the IDependencyContainer bound in
 * that scope's container.
 */
#include "framework/injection/scene_scope.h"

#include "engine/container/container.h"
#include "engine/scene/world.h"
#include "framework/injection/dependency_container.h"

namespace kivo {
namespace {

struct CurrentSceneContext {
    engine::Handle<SceneScope> scope;
};

}  // namespace

IDependencyContainer& GetCurrentContainer() {
    // Taken by reference so that a scope found below is stored for the next call; the world is
    // searched only while the handle tests false.
    auto& scope = engine::System<CurrentSceneContext>().scope;
    if (!scope) scope = engine::GetWorld().FindComponent<SceneScope>();
    if (!scope) throw engine::InvalidOperationError("No scene scope is loaded");
    return scope->GetContainer().Resolve<IDependencyContainer>();
}

}  // namespace kivo
