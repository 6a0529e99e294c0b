/*
 * Switches scenes and keeps the current scene's name in step. BeginLoad announces the switch and
 * records the new name, the load runs, and FinishLoad releases the old scene's assets and
 * announces the end. LoadMultipleSceneAsync does its own finishing, because it must also choose
 * the active scene. UnloadSceneAsync fires no signals and leaves the name alone.
 */
#include "framework/screens/scene_director.h"

#include <algorithm>

#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"

namespace kivo {
namespace {

struct CurrentScene {
    std::string name;
};

}  // namespace

std::string& SceneDirector::CurrentSceneName() {
    // The name is kept in an engine system rather than in a director, so static callers such as
    // ScreenHelper can read it.
    return engine::System<CurrentScene>().name;
}

SceneDirector::SceneTask SceneDirector::LoadSingleSceneByAddressableAsync(std::string sceneName,
                                                                          engine::SceneLoadMode loadMode,
                                                                          bool activeOnLoad) {
    const std::string lastScene = BeginLoad(sceneName);
    auto scene = co_await gameAssets_.LoadSceneAsync(sceneName, loadMode, activeOnLoad);
    FinishLoad(lastScene, sceneName);
    co_return scene;
}

engine::Task<> SceneDirector::LoadSingleSceneBySceneManagerAsync(std::string sceneName) {
    const std::string lastScene = BeginLoad(sceneName);
    co_await engine::GetWorld().LoadScene(engine::Assets().Load<engine::ObjectTemplate>(sceneName));
    FinishLoad(lastScene, sceneName);
}

engine::Task<> SceneDirector::LoadMultipleSceneAsync(std::string activesScene,
                                                     std::vector<std::string> sceneNames) {
    const std::string lastScene = BeginLoad(activesScene);
    std::vector<engine::Task<>> loads;
    for (const std::string& name : sceneNames) {
        // Only the first load finds the list empty, so it replaces the loaded scenes and the rest
        // are added to it.
        const auto mode = loads.empty() ? engine::SceneLoadMode::Single : engine::SceneLoadMode::Additive;
        loads.emplace_back(gameAssets_.LoadSceneAsync(name, mode).ToTask());
    }
    // The old scene is kept if it is among those being loaded, since releasing it would undo that
    // load.
    if (std::ranges::count(sceneNames, lastScene) == 0) gameAssets_.UnloadUnusedAssets(lastScene);
    co_await engine::WhenAll(std::move(loads));
    engine::Assets().UnloadUnused();

    engine::Scene* active = engine::GetWorld().FindScene(activesScene);
    if (!active) throw engine::NotFoundError("The scene {} is not among those loaded", activesScene);
    // The active scene is set before the finish signal, so listeners already find it in place.
    engine::GetWorld().SetActiveScene(*active);
    signalBus_.Fire<FinishLoadingNewSceneSignal>();
}

engine::Task<> SceneDirector::UnloadSceneAsync(std::string sceneName) {
    co_await gameAssets_.UnloadSceneAsync(sceneName);
    gameAssets_.UnloadUnusedAssets(sceneName);
}

std::string SceneDirector::BeginLoad(const std::string& sceneName) {
    signalBus_.Fire<StartLoadingNewSceneSignal>();
    // Going from "Lobby" to "Battle" stores "Battle" and returns "Lobby". The start signal has
    // fired by then, so its listeners still read the old name.
    return std::exchange(CurrentSceneName(), sceneName);
}

void SceneDirector::FinishLoad(const std::string& lastScene, const std::string& sceneName) {
    // A scene is listed under its own name: releasing the one just loaded would unload it.
    if (lastScene != sceneName) gameAssets_.UnloadUnusedAssets(lastScene);
    engine::Assets().UnloadUnused();
    signalBus_.Fire<FinishLoadingNewSceneSignal>();
}

}  // namespace kivo
