/*
 * Offers a car during a level and, once it is claimed, restarts the level with it. While open, the
 * popup hides the draw panel if that was showing, and remembers the map it belonged to. Dispose
 * brings the panel back only if that map is still the current one. Closing and claiming share
 * isLeaving_, so just one of them takes effect for each opening.
 */
#include "game/screens/popups/suggest_popup.h"

#include "framework/injection/dependency_container.h"
#include "game/app/game_signals.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/drawing/draw_line_controller.h"
#include "game/classic/map/map_controller.h"
#include "game/screens/shared_steps.h"
#include "template/ads/ad_service_wrapper.h"

namespace drivlo {

SuggestPopupPresenter::SuggestPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                             kivo::IGameAssets& gameAssets, veyra::VeyraAdServiceWrapper& ads,
                                             CarInventoryController& cars,
                                             kivo::IDependencyContainer& container)
    : VeyraSuggestPopupPresenter(signalBus, logger, gameAssets, ads),
      cars_(cars),
      mapController_(container.TryResolve<MapController>()),
      drawLineController_(container.TryResolve<DrawLineController>()) {}

engine::Task<> SuggestPopupPresenter::BindData(std::shared_ptr<veyra::VeyraSuggestPopupModel> popupModel) {
    isLeaving_ = false;
    VeyraSuggestPopupPresenter::BindData(std::move(popupModel));
    // An inactive panel is left alone and no map is noted, so Dispose will not show a panel that
    // was hidden before.
    if (mapController_ && drawLineController_ && drawLineController_->Controller().IsActiveInHierarchy()) {
        hidPanelOf_ = mapController_->CurrentMap;
        signalBus_.Fire(DrawControllerSignal{false});
    }
    ads_.ShowBannerAd();
    return {};
}

void SuggestPopupPresenter::Dispose() {
    VeyraSuggestPopupPresenter::Dispose();
    ShowMediationBanner(ads_);
    const auto attempt = std::exchange(hidPanelOf_, nullptr);
    // A claim spawns a new map, and the old attempt's panel must not be brought back over it. A
    // noted map implies that mapController_ is not null, since BindData sets it only then.
    if (attempt && attempt == mapController_->CurrentMap) signalBus_.Fire(DrawControllerSignal{true});
}

void SuggestPopupPresenter::OnCloseButtonClicked() {
    // Set before the ad, so a second tap or a late claim cannot act while the ad is up.
    if (std::exchange(isLeaving_, true)) return;
    ads_.ShowInterstitialAd("Lose_Suggest",
                            {this, [this] { VeyraSuggestPopupPresenter::OnCloseButtonClicked(); }});
}

void SuggestPopupPresenter::OnClaimButtonClicked() {
    // Only tests the flag: a claim that fails leaves the popup usable, and OnClaimSuccess sets it.
    if (!isLeaving_) VeyraSuggestPopupPresenter::OnClaimButtonClicked();
}

void SuggestPopupPresenter::OnClaimSuccess() {
    if (std::exchange(isLeaving_, true)) return;
    cars_.OwnCar(PopupModel().ItemID);
    cars_.UseCar(PopupModel().ItemID);
    // Comes after OwnCar and UseCar, so that the level restarts with the claimed car in use.
    if (mapController_) mapController_->SpawnLevel(MapController::kCurrentLevel);
    CloseView();
}

}  // namespace drivlo
