/*
 * Loads all assets of a label side by side and records them in two tables shared with the caller.
 * The loads are started and entered as loading, then awaited one after another, and the loaded
 * table is filled only if none has failed.
 */
#include "framework/assets/load_assets_by_label_operation.h"

namespace kivo {

LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(std::shared_ptr<AssetTable> loadedDictionary,
                                                       std::shared_ptr<AssetTable> loadingDictionary,
                                                       std::string label)
    : label_(std::move(label)),
      loadedDictionary_(loadedDictionary ? std::move(loadedDictionary) : std::make_shared<AssetTable>()),
      loadingDictionary_(loadingDictionary ? std::move(loadingDictionary) : std::make_shared<AssetTable>()) {}

engine::Task<std::vector<AnyAssetHandle>> LoadAssetsByLabelOperation::DoTask(engine::AssetKind kind) {
    const std::vector<std::string> keys = engine::Assets().KeysWithLabel(label_);
    std::vector<AnyAssetHandle> handles;
    for (const std::string& key : keys) {
        handles.push_back(AnyAssetHandle::Begin(
            this, kind.type, [key, kind] { return engine::FromResult(engine::Assets().Load(key, kind)); }));
        loadingDictionary_->try_emplace(key, handles.back());
    }
    // Waits for failed loads too without throwing yet, so that the loading table is cleared first.
    for (const AnyAssetHandle& handle : handles) co_await handle.ToTask().Ended();

    for (const std::string& key : keys) loadingDictionary_->erase(key);
    // Throws the first failure in label order: if the second of three keys fails, none of the
    // three is entered as loaded.
    for (const AnyAssetHandle& handle : handles) handle.ToTask().Result();
    // An entry that the caller already had for a key is kept, while the returned list holds the
    // new handle.
    for (std::size_t i = 0; i < keys.size(); ++i) loadedDictionary_->try_emplace(keys[i], handles[i]);
    co_return handles;
}

}  // namespace kivo
