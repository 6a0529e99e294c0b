/*
 * Starts loading the assets of every item in the table once the tables have been read, in three
 * passes: the objects named by the ids, then their previews, then the item images. None of these
 * loads is waited for.
 */
#include "game/garage/hard_code_helper.h"

#include "engine/ui/sprite.h"
#include "framework/assets/game_assets.h"
#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_signals.h"
#include "template/tables/item_blueprint.h"

namespace drivlo {

void HardCodeHelper::Initialize() {
    signalBus_.Subscribe<kivo::LoadBlueprintDataSucceedSignal>({this, &HardCodeHelper::PreloadCars});
}

void HardCodeHelper::PreloadCars() {
    for (const auto& [id, item] : itemBlueprint_) gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(id);
    for (const auto& [id, item] : itemBlueprint_) {
        gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(GetPreviewAssetName(id));
    }
    for (const auto& [id, item] : itemBlueprint_)
        gameAssets_.LoadAssetAsync<engine::Sprite>(item.ImageAddress);
}

}  // namespace drivlo
