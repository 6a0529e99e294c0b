/*
 * Decides whether a level brings a car offer, picks the car and opens the suggest popup with it.
 * The level and the feature switch are tested first, then the cars are filtered to those that can
 * be offered. The level is remembered only when an offer is made, and the result tells the caller
 * whether a popup was opened.
 */
#include "game/screens/popups/car_suggester.h"

#include <algorithm>

#include "framework/screens/screen_manager.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/screens/popups/suggest_popup.h"
#include "template/features/feature_config.h"
#include "template/inventory/game_asset_util.h"
#include "template/inventory/inventory_data.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/shop_blueprint.h"

namespace drivlo {
namespace {

constexpr int kLevelsBetweenOffers = 5;

bool IsOnOffer(const veyra::VeyraItemData& car) {
    // Cars without a shop record are left out, which also guards the read of UnlockType. That
    // field holds flags, so a car is excluded if StartedPack is among them.
    return car.CurrentStatus != veyra::Status::Owned && car.ShopBlueprintRecord &&
           !SharesFlag(car.ShopBlueprintRecord->UnlockType, veyra::UnlockType::StartedPack);
}

}  // namespace

bool CarSuggester::TryShowSuggestPopup(int level, std::string_view favourite) {
    // After an offer on level 10, levels 5 and 10 are refused and 15 passes. Level 12 fails
    // because 12 % 5 is 2.
    if (!featureConfig_.IsSuggestionEnable || level % kLevelsBetweenOffers != 0 ||
        LastSuggestedLevel >= level) {
        return false;
    }
    auto candidates = cars_.GetAllCarItemData();
    std::erase_if(candidates, [](const auto& car) { return !IsOnOffer(*car); });
    if (candidates.empty()) return false;

    auto chosen = std::ranges::find(candidates, favourite, &veyra::VeyraItemData::Id);
    if (chosen == candidates.end()) {
        // The favourite is owned, not on offer or unknown, so chance decides. The list is not
        // empty here, so there is a car to draw.
        chosen = candidates.begin() + engine::GameRandom().Range(0, static_cast<int>(candidates.size()));
    }
    const veyra::VeyraItemData& car = **chosen;
    LastSuggestedLevel = level;
    screenManager_.OpenScreen<SuggestPopupPresenter>(
        std::make_shared<veyra::VeyraSuggestPopupModel>(veyra::VeyraSuggestPopupModel{
            .ItemID = car.Id,
            .ItemIcon = veyra::GameAssetUtil::GetItemIconName(car.Id),
            .ItemName = car.ItemBlueprintRecord->Name,
        }));
    return true;
}

}  // namespace drivlo
