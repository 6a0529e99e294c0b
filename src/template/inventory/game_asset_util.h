#pragma once

#include <memory>
#include <string>

#include "engine/ui/sprite.h"
#include "framework/assets/game_assets.h"

namespace veyra {

/// Finds the items' pictures.
class GameAssetUtil final {
public:
    explicit GameAssetUtil(kivo::IGameAssets& gameAssets) : gameAssets_(gameAssets) {}

    static std::string GetItemIconName(const std::string& itemId) { return itemId + "Icon"; }
    /// The sprite is released with the scene.
    engine::Task<std::shared_ptr<engine::Sprite>> GetItemIconSprite(const std::string& itemId) {
        return gameAssets_.LoadAssetAsync<engine::Sprite>(GetItemIconName(itemId)).ToTask();
    }

private:
    kivo::IGameAssets& gameAssets_;

    DESCRIBE(GameAssetUtil, ())
};

}  // namespace veyra
