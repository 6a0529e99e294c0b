/*
 * Shows a car that can be won, with a preview, and lets the player unlock it for a rewarded ad or
 * decline. Both choices set isLeaving_ and end in BackToWinScreen, which hands the closing task to
 * the callback set by the opener. The shop button takes another path and replaces the open screens
 * with the collection.
 */
#include "game/screens/popups/unlock_screen.h"

#include "framework/screens/screen_manager.h"
#include "game/app/game_records.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/screens/collection/collection_screen.h"
#include "game/screens/shared_steps.h"
#include "template/ads/ad_service_wrapper.h"

namespace drivlo {
namespace {

// Passed to the preview as the place for the model.
constexpr engine::Vec3 kPreviewPosition{0, 100, 0};

}  // namespace

UnlockScreenPresenter::UnlockScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                             kivo::IScreenManager& screenManager,
                                             kivo::IGameAssets& gameAssets, CacheLocalData& cache,
                                             CarInventoryController& cars,
                                             veyra::VeyraAdServiceWrapper& adService)
    : VeyraBasePopupPresenter(signalBus, logger),
      screenManager_(screenManager),
      cache_(cache),
      cars_(cars),
      adService_(adService),
      preview_(gameAssets) {}

engine::Task<> UnlockScreenPresenter::BindData(std::shared_ptr<std::string> carId) {
    isLeaving_ = false;
    View().itemContainer->Object().SetActive(true);
    View().btnShop->Object().SetActive(false);
    // Declining stays disabled until the preview has loaded, so the popup cannot be left that way
    // while Show is still running.
    View().btnNoThanks->interactable = false;
    View().icoNotify->Object().SetActive(cars_.HasNews());
    // The coroutine holds its own shared pointer, so the id stays valid across this wait.
    co_await preview_.Show(*carId, View().itemContainer, kPreviewPosition);
    View().btnNoThanks->interactable = true;
    adService_.ShowBannerAd();
}

void UnlockScreenPresenter::Dispose() {
    ShowMediationBanner(adService_);
    View().itemContainer->Object().SetActive(false);
    preview_.Clear();
    // Left in the shared cache, so that other screens can tell the player has come from here.
    cache_.IsReturnFromUnlockScreen = true;
}

void UnlockScreenPresenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().btnContinue->onClick.Add({this, &UnlockScreenPresenter::OnContinueClick});
    View().btnShop->onClick.Add({this, &UnlockScreenPresenter::OnShopClick});
    View().btnNoThanks->onClick.Add({this, &UnlockScreenPresenter::OnNoThanksClick});
}

void UnlockScreenPresenter::OnContinueClick() {
    // The flag is tested but not set, so a rewarded ad that brings no reward leaves both choices
    // open.
    if (!isLeaving_) adService_.ShowRewardedAd("unlockCar", {this, &UnlockScreenPresenter::OnUnlockComplete});
}

void UnlockScreenPresenter::OnUnlockComplete() {
    // The reward can arrive after the player has declined; the car is then not granted, and the
    // popup does not close twice.
    if (std::exchange(isLeaving_, true)) return;
    cars_.OwnCar(*model_);
    cars_.UseCar(*model_);
    BackToWinScreen();
}

void UnlockScreenPresenter::OnNoThanksClick() {
    if (std::exchange(isLeaving_, true)) return;
    // Has no callback, unlike the rewarded ad: the way back starts at once and does not depend on
    // the ad.
    adService_.ShowInterstitialAd("noThanks");
    BackToWinScreen();
}

void UnlockScreenPresenter::OnShopClick() {
    // Must come before OpenScreen, or it would close the collection too.
    screenManager_.CloseAllScreen();
    screenManager_.OpenScreen<CollectionScreenPresenter>();
}

void UnlockScreenPresenter::BackToWinScreen() {
    // The callback is taken out of the member before the close starts, so it runs once and
    // whatever it captured is released afterwards. The opener must therefore set it again for each
    // opening.
    std::exchange(OnBackWinScreen, {})(CloseViewAsync());
}

}  // namespace drivlo
