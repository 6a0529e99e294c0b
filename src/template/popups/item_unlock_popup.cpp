/*
 * Shows one item with its picture and trades it for a rewarded ad. The view is wired once it is
 * ready, binding then fills in the ad button and the sprite, and a finished ad marks the item as
 * owned and closes the popup.
 */
#include "template/popups/item_unlock_popup.h"

#include "framework/assets/game_assets.h"
#include "framework/screens/screen_manager.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/tables/item_blueprint.h"

namespace veyra {

VeyraItemUnlockPopupPresenter::VeyraItemUnlockPopupPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    kivo::IGameAssets& gameAssets, VeyraAdServiceWrapper& ads, const VeyraItemBlueprint& items,
    VeyraInventoryDataController& inventory)
    : VeyraBasePopupPresenter(signalBus, logger),
      screenManager_(screenManager),
      gameAssets_(gameAssets),
      ads_(ads),
      items_(items),
      inventory_(inventory) {}

void VeyraItemUnlockPopupPresenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().btnGet->OnViewReady(ads_);
    View().btnHome->onClick.Add({this, &VeyraItemUnlockPopupPresenter::OnClickHome});
    View().btnGet->onClick.Add({this, &VeyraItemUnlockPopupPresenter::OnClickGet});
    View().btnSkip->onClick.Add({this, &VeyraItemUnlockPopupPresenter::OnClickSkip});
}

// The ad button is bound before the wait for the picture, so a slow load does not hold it up.
engine::Task<> VeyraItemUnlockPopupPresenter::BindData(std::shared_ptr<VeyraItemUnlockPopupModel> model) {
    View().btnGet->BindData(AdPlacement());
    auto picture = co_await gameAssets_.LoadAssetAsync<engine::Sprite>(items_[model->ItemId].ImageAddress);
    View().imgItem->sprite = std::move(picture);
}

void VeyraItemUnlockPopupPresenter::Dispose() {
    VeyraBasePopupPresenter::Dispose();
    // The presenter can be disposed of without a view, and then there is no button to release.
    if (HasView()) View().btnGet->Dispose();
}

void VeyraItemUnlockPopupPresenter::OnClickHome() {
    screenManager_.OpenScreen<VeyraHomeSimpleScreenPresenter>();
}

void VeyraItemUnlockPopupPresenter::OnClickGet() {
    // Without a loaded ad the click does nothing and the popup stays open.
    if (!ads_.IsRewardedAdReady(AdPlacement())) return;
    // Copies the id at the click, so the reward goes to the item offered then, even if the model
    // is replaced while the ad runs.
    const auto grant = [this, id = model_->ItemId] {
        inventory_.UpdateStatusItemData(id, Status::Owned);
        CloseView();
    };
    ads_.ShowRewardedAd(AdPlacement(), {this, grant});
}

}  // namespace veyra
