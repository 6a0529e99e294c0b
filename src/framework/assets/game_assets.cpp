/*
 * Keeps one shared handle per key and moves it between tables as its load proceeds. A request
 * looks in the table for its kind and in the loading table, and starts a load only if neither has
 * the key. When the load ends, a callback moves the handle to its final table and, if asked, notes
 * the key under a scene. Releasing takes the key out of the table that has it, and unloading a
 * scene's assets works through the keys noted for that scene. Instances of templates are tracked
 * apart from these tables.
 */
#include "framework/assets/game_assets.h"

#include <algorithm>

#include "engine/core/console.h"

namespace kivo {
namespace {

const AnyAssetHandle* FindIn(const AssetTable& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

bool IsKnown(const std::string& keyOrLabel) {
    return engine::Assets().Contains(keyOrLabel) || !engine::Assets().KeysWithLabel(keyOrLabel).empty();
}

}  // namespace

const std::string& IGameAssets::CheckRuntimeKey(const AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) {
        throw engine::ArgumentError("{} is not valid for '{}'.", "RuntimeKey", reference.ToString());
    }
    return reference.RuntimeKey;
}

AnyAssetHandle GameAssets::DownloadDependenciesAsync(const AssetLabelReference& label) {
    return DownloadDependenciesAsync({label.label}, MergeMode::Union);
}

AnyAssetHandle GameAssets::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode) {
    return AnyAssetHandle::Begin(this, {}, [keys = std::move(keys), mode] {
        // Only Intersection demands every key; the other modes are content with one. For an empty
        // list Intersection therefore succeeds and the others fail, as all_of is then true and
        // any_of false.
        const bool isThere = mode == MergeMode::Intersection ? std::ranges::all_of(keys, IsKnown)
                                                             : std::ranges::any_of(keys, IsKnown);
        if (!isThere) throw engine::NotFoundError("There is no content for {}", fmt::join(keys, ", "));
        return engine::FromResult(std::shared_ptr<void>());
    });
}

AssetHandle<SceneInstance> GameAssets::LoadSceneAsync(const std::string& key, engine::SceneLoadMode loadMode,
                                                      bool activeOnLoad) {
    // Another scene's single load takes this one out of the world without telling the library.
    if (const AnyAssetHandle* held = FindIn(loadedScenes_, key)) {
        const auto scene = AssetHandle<SceneInstance>(*held).Result();
        // A failed load has a null result and stays on file, as does a scene that was loaded but
        // not yet activated.
        if (scene && scene->IsUnloaded()) loadedScenes_.erase(key);
    }
    // The key also serves as the target scene, so UnloadUnusedAssets with this key unloads the
    // scene itself along with its assets.
    return AssetHandle<SceneInstance>(InternalLoadAsync(
        loadedScenes_, engine::TypeId::Of<SceneInstance>(),
        [=, this] { return LoadScene(key, loadMode, activeOnLoad); }, key, true, key));
}

engine::Task<> GameAssets::UnloadSceneAsync(const std::string& key) {
    const AnyAssetHandle handle = Take(key);
    if (!handle.IsValid()) return {};
    handle.Release();
    if (handle.AssetType() != engine::TypeId::Of<SceneInstance>()) {
        engine::LogError("[GameAssets] Unable to Unload Scene " + key);
        return {};
    }
    const auto scene = AssetHandle<SceneInstance>(handle).Result();
    return scene ? scene->UnloadAsync() : engine::Task<>();
}

void GameAssets::UnloadUnusedAssets(const std::string& sceneName) {
    if (sceneName.empty() || !assetsAutoUnloadByScene_.contains(sceneName)) return;
    // The loop walks the stored list itself, so the entry is erased only afterwards. A key that
    // was released by hand is still listed, and Take then merely warns about it.
    for (const std::string& key : assetsAutoUnloadByScene_.at(sceneName)) {
        if (loadedScenes_.contains(key)) {
            UnloadSceneAsync(key);
        } else {
            ReleaseAsset(key);
        }
    }
    assetsAutoUnloadByScene_.erase(sceneName);
}

AnyAssetHandle GameAssets::LoadAssetAsync(const std::string& key, const engine::AssetKind& kind,
                                          bool isAutoUnload, const std::string& targetScene) {
    return InternalLoadAsync(
        loadedAssets_, kind.type,
        [key, kind] { return engine::FromResult(engine::Assets().Load(key, kind)); }, key, isAutoUnload,
        targetScene);
}

void GameAssets::ReleaseAsset(const std::string& key) {
    // For an unknown key Take gives an invalid handle, on which Release does nothing.
    Take(key).Release();
}

engine::Task<engine::Handle<engine::SceneObject>> GameAssets::InstantiateAsync(
    std::string key, engine::Vec3 position, engine::Quat rotation, engine::Handle<engine::Transform> parent,
    bool trackHandle) {
    // Noted before the wait, since afterwards a destroyed parent could not be told from one that
    // was never given.
    const bool hasParent = static_cast<bool>(parent);
    co_await engine::NextFrame(engine::Phase::Start);
    const auto original = engine::Assets().Load<engine::ObjectTemplate>(key);
    engine::SceneObject& object = engine::Instantiate(
        *original, {.parent = hasParent ? &*parent : nullptr, .position = position, .rotation = rotation});
    // Drops the instances that were destroyed by other means, which would otherwise pile up in the
    // list.
    std::erase_if(trackedInstances_, [](const auto& instance) { return !instance; });
    if (trackHandle) trackedInstances_.emplace_back(object);
    co_return object;
}

bool GameAssets::DestroySceneObject(const engine::Handle<engine::SceneObject>& object) {
    // The erase doubles as the membership test, so an untracked object is left alone.
    if (!object || std::erase(trackedInstances_, object) == 0) return false;
    engine::Destroy(object);
    return true;
}

// `table` is where the handle goes once its load ends; until then it is only in loadingAssets_. A
// repeated request gets the handle on file, and its own isAutoUnload and targetScene are ignored:
// if the first call names scene A and the second scene B, the key is released with A.
AnyAssetHandle GameAssets::InternalLoadAsync(AssetTable& table, engine::TypeId type, Starter starter,
                                             const std::string& key, bool isAutoUnload,
                                             const std::string& targetScene) {
    const AnyAssetHandle* held = FindIn(table, key);
    if (!held) held = FindIn(loadingAssets_, key);
    if (held && held->AssetType() == type) return *held;
    if (held) {
        // `held` points into one of the two tables, so the message is built before the entry is
        // erased.
        engine::LogError(fmt::format("Unable to load load assets {}, error: it is held as {}, not as {}", key,
                                     held->AssetType().Name(), type.Name()));
        table.erase(key);
        loadingAssets_.erase(key);
        return {};
    }

    const auto file = [=, this, &table](const AnyAssetHandle& handle) {
        // The key may have been released, and even requested again, since this load began.
        const AnyAssetHandle* current = FindIn(loadingAssets_, key);
        // Handles are equal only if they share one load. If a key is released and requested again,
        // the first load finds the second one's handle here and leaves it in place.
        if (!current || *current != handle) return;
        if (isAutoUnload) TrackingAssetByScene(key, targetScene);
        table.insert_or_assign(key, handle);
        loadingAssets_.erase(key);
    };
    // Begin calls `file` in the next frame at the earliest, so the handle is in the loading table
    // before the callback looks for it.
    return loadingAssets_[key] = AnyAssetHandle::Begin(this, type, std::move(starter), file);
}

engine::Task<std::shared_ptr<void>> GameAssets::LoadScene(std::string key, engine::SceneLoadMode loadMode,
                                                          bool activeOnLoad) {
    const auto scene =
        std::make_shared<SceneInstance>(engine::Assets().Load<engine::ObjectTemplate>(key), loadMode);
    // With activeOnLoad the load ends only after activation; without it, bringing the scene into
    // the world is left to whoever holds the handle.
    if (activeOnLoad) co_await scene->ActivateAsync();
    co_return scene;
}

void GameAssets::TrackingAssetByScene(const std::string& key, const std::string& targetScene) {
    const std::string& scene = targetScene.empty() ? engine::GetWorld().ActiveScene().Name() : targetScene;
    assetsAutoUnloadByScene_[scene].push_back(key);
}

AnyAssetHandle GameAssets::Take(const std::string& key) {
    // A key that is still loading can be taken as well: its load runs on, but the callback no
    // longer finds the key and files nothing.
    for (AssetTable* table : {&loadingAssets_, &loadedAssets_, &loadedScenes_}) {
        if (!table->contains(key)) continue;
        AnyAssetHandle handle = table->at(key);
        table->erase(key);
        return handle;
    }
    engine::LogWarning(
        fmt::format("[GameAssets] Cannot ReleaseAsset RuntimeKey '{}': It is not loading or loaded.", key));
    return {};
}

}  // namespace kivo
