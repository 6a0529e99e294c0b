#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/game_assets.h"

namespace kivo {

class SignalBus;

/// Loads scenes between StartLoadingNewSceneSignal and FinishLoadingNewSceneSignal, and releases what the
/// last scene used. A load that fails passes its error on and fires no finish signal.
class SceneDirector final : public engine::Owner {
public:
    using SceneTask = engine::Task<std::shared_ptr<SceneInstance>>;

    SceneDirector(SignalBus& signalBus, IGameAssets& gameAssets)
        : signalBus_(signalBus), gameAssets_(gameAssets) {}

    /// The scene being loaded or shown; empty at first. Other scene loaders assign to it too.
    static std::string& CurrentSceneName();

    SceneTask LoadSingleSceneAsync(std::string sceneName,
                                   engine::SceneLoadMode loadMode = engine::SceneLoadMode::Single,
                                   bool activeOnLoad = true) {
        return LoadSingleSceneByAddressableAsync(std::move(sceneName), loadMode, activeOnLoad);
    }
    SceneTask LoadSingleSceneByAddressableAsync(
        std::string sceneName, engine::SceneLoadMode loadMode = engine::SceneLoadMode::Single,
        bool activeOnLoad = true);
    /// Goes to the engine directly, past the asset library.
    engine::Task<> LoadSingleSceneBySceneManagerAsync(std::string sceneName);
    /// The first scene replaces all loaded ones and the others join it.
    engine::Task<> LoadMultipleSceneAsync(std::string activesScene, std::vector<std::string> sceneNames);
    engine::Task<> UnloadSceneAsync(std::string sceneName);

private:
    /// Returns the name of the scene being left.
    std::string BeginLoad(const std::string& sceneName);
    void FinishLoad(const std::string& lastScene, const std::string& sceneName);

    SignalBus& signalBus_;
    IGameAssets& gameAssets_;

    DESCRIBE(SceneDirector, ())
};

}  // namespace kivo
