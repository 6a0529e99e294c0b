#pragma once

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ordered_map.h"
#include "framework/assets/asset_handle.h"
#include "framework/assets/asset_reference.h"
#include "framework/assets/scene_instance.h"

namespace kivo {

using AssetTable = engine::OrderedMap<std::string, AnyAssetHandle>;

enum class MergeMode { UseFirst, Union, Intersection };

/// Loads assets and scenes by key. All callers of a key share one load, and releasing it releases it for all:
/// there is no reference count. A failed load stays on file until it is released.
class IGameAssets {
public:
    virtual ~IGameAssets() = default;

    /// All content ships with the game, so these only confirm that it is there.
    virtual AnyAssetHandle DownloadDependenciesAsync(const AssetLabelReference& label) = 0;
    virtual AnyAssetHandle DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode) = 0;

    virtual AssetHandle<SceneInstance> LoadSceneAsync(
        const std::string& key, engine::SceneLoadMode loadMode = engine::SceneLoadMode::Single,
        bool activeOnLoad = true) = 0;
    virtual engine::Task<> UnloadSceneAsync(const std::string& key) = 0;
    /// Releases what was loaded for that scene, and unloads the scene.
    virtual void UnloadUnusedAssets(const std::string& sceneName) = 0;

    /// With `isAutoUnload` the key is released with `targetScene`, by default the scene that is active when
    /// the load ends. A key that is held as another type is logged, forgotten, and gives an invalid handle.
    virtual AnyAssetHandle LoadAssetAsync(const std::string& key, const engine::AssetKind& kind,
                                          bool isAutoUnload, const std::string& targetScene) = 0;
    virtual void ReleaseAsset(const std::string& key) = 0;

    /// The library keeps no record of the template; with `trackHandle` it can destroy the object later.
    virtual engine::Task<engine::Handle<engine::SceneObject>> InstantiateAsync(
        std::string key, engine::Vec3 position = {}, engine::Quat rotation = {},
        engine::Handle<engine::Transform> parent = nullptr, bool trackHandle = true) = 0;
    /// False for an object that is not a tracked instance.
    virtual bool DestroySceneObject(const engine::Handle<engine::SceneObject>& object) = 0;

    virtual const AssetTable& GetLoadingAssets() const = 0;

    template <class T>
    AssetHandle<T> LoadAssetAsync(const std::string& key, bool isAutoUnload = true,
                                  const std::string& targetScene = "") {
        return AssetHandle<T>(LoadAssetAsync(key, engine::KindOfAsset<T>(), isAutoUnload, targetScene));
    }

    template <class T>
    std::vector<AssetHandle<T>> PreloadAsync(const std::string& targetScene,
                                             const std::vector<std::string>& keys) {
        if (keys.empty()) throw engine::ArgumentError("keys");
        std::vector<AssetHandle<T>> handles;
        for (const std::string& key : keys) handles.push_back(LoadAssetAsync<T>(key, true, targetScene));
        return handles;
    }

    /// One started load for each key of the label; it does not wait for them.
    template <class T>
    engine::Task<std::vector<AssetHandle<T>>> PreLoadAssetsByLabelAsync(const std::string& label,
                                                                        const std::string& targetScene) {
        const std::vector<std::string> keys = engine::Assets().KeysWithLabel(label);
        return engine::FromResult(keys.empty() ? std::vector<AssetHandle<T>>()
                                               : PreloadAsync<T>(targetScene, keys));
    }
    template <class T>
    engine::Task<std::vector<AssetHandle<T>>> LoadAssetsByLabelAsync(const std::string& label) {
        return PreLoadAssetsByLabelAsync<T>(label, "");
    }

    template <class T>
    AssetHandle<T> LoadAssetAsync(const AssetReference& reference, bool isAutoUnload = true) {
        return LoadAssetAsync<T>(CheckRuntimeKey(reference), isAutoUnload);
    }
    void ReleaseAsset(const AssetReference& reference) { ReleaseAsset(CheckRuntimeKey(reference)); }
    AssetHandle<SceneInstance> LoadSceneAsync(const AssetReference& scene,
                                              engine::SceneLoadMode loadMode = engine::SceneLoadMode::Single,
                                              bool activeOnLoad = true) {
        return LoadSceneAsync(scene.RuntimeKey, loadMode, activeOnLoad);
    }
    engine::Task<> UnloadSceneAsync(const AssetReference& scene) {
        return UnloadSceneAsync(scene.RuntimeKey);
    }

private:
    static const std::string& CheckRuntimeKey(const AssetReference& reference);
};

/// Use it through IGameAssets, which has the convenient forms.
class GameAssets : public IGameAssets, public engine::Owner {
public:
    AnyAssetHandle DownloadDependenciesAsync(const AssetLabelReference& label) final;
    AnyAssetHandle DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode) final;
    AssetHandle<SceneInstance> LoadSceneAsync(const std::string& key, engine::SceneLoadMode loadMode,
                                              bool activeOnLoad) final;
    engine::Task<> UnloadSceneAsync(const std::string& key) final;
    void UnloadUnusedAssets(const std::string& sceneName) final;
    AnyAssetHandle LoadAssetAsync(const std::string& key, const engine::AssetKind& kind, bool isAutoUnload,
                                  const std::string& targetScene) override;
    void ReleaseAsset(const std::string& key) final;
    engine::Task<engine::Handle<engine::SceneObject>> InstantiateAsync(
        std::string key, engine::Vec3 position, engine::Quat rotation,
        engine::Handle<engine::Transform> parent, bool trackHandle) final;
    bool DestroySceneObject(const engine::Handle<engine::SceneObject>& object) final;
    const AssetTable& GetLoadingAssets() const final { return loadingAssets_; }

private:
    using Starter = std::function<engine::Task<std::shared_ptr<void>>()>;

    AnyAssetHandle InternalLoadAsync(AssetTable& table, engine::TypeId type, Starter starter,
                                     const std::string& key, bool isAutoUnload,
                                     const std::string& targetScene);
    engine::Task<std::shared_ptr<void>> LoadScene(std::string key, engine::SceneLoadMode loadMode,
                                                  bool activeOnLoad);
    void TrackingAssetByScene(const std::string& key, const std::string& targetScene);
    /// Removes the key from the first table that has it; warns and gives an invalid handle if none does.
    AnyAssetHandle Take(const std::string& key);

    AssetTable loadingAssets_;
    AssetTable loadedAssets_;
    AssetTable loadedScenes_;
    engine::OrderedMap<std::string, std::vector<std::string>> assetsAutoUnloadByScene_;
    std::vector<engine::Handle<engine::SceneObject>> trackedInstances_;

    DESCRIBE(GameAssets, (IGameAssets))
};

}  // namespace kivo
