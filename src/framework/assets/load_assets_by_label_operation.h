#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/game_assets.h"

namespace kivo {

/// Loads a whole label into two tables of the caller's: each key is in the first while it loads, and in the
/// second once every load has succeeded.
class LoadAssetsByLabelOperation final : public engine::Owner {
public:
    /// A table that is not given is made.
    LoadAssetsByLabelOperation(std::shared_ptr<AssetTable> loadedDictionary,
                               std::shared_ptr<AssetTable> loadingDictionary, std::string label);

    /// The handles in the label's order. Fails, with nothing left in either table, if any load does.
    template <class T>
    engine::Task<std::vector<AnyAssetHandle>> Execute() {
        return DoTask(engine::KindOfAsset<T>());
    }

private:
    engine::Task<std::vector<AnyAssetHandle>> DoTask(engine::AssetKind kind);

    std::string label_;
    std::shared_ptr<AssetTable> loadedDictionary_;
    std::shared_ptr<AssetTable> loadingDictionary_;
};

}  // namespace kivo
