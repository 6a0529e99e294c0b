/*
 * Extends the template's home screen by running each base step first and adding to it: the
 * connection check follows the opening, and the event button is wired after the base's own set-up.
 * The shop takes two steps, a press that asks for an ad and a callback that opens the collection.
 * ShowNews is left to the derived screen, and HomeScreenPresenter calls it while binding.
 */
#include "game/screens/home/base_home_screen.h"

#include "framework/screens/screen_manager.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/event/halloween_event_popup.h"
#include "game/screens/collection/collection_screen.h"
#include "game/screens/popups/connect_error_popup.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/sound/sound_services.h"

namespace drivlo {

BaseHomeScreenPresenter::BaseHomeScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                                 kivo::IScreenManager& screenManager,
                                                 veyra::VeyraInventoryDataController& inventory,
                                                 veyra::VeyraSoundServices& soundServices,
                                                 CarInventoryController& cars,
                                                 veyra::VeyraAdServiceWrapper& adService)
    : VeyraHomeTapToPlayScreenPresenter(signalBus, logger, screenManager, inventory, soundServices),
      cars_(cars),
      adService_(adService) {}

engine::Task<> BaseHomeScreenPresenter::OpenViewAsync() {
    co_await VeyraHomeTapToPlayScreenPresenter::OpenViewAsync();
    // Runs once the base has opened the view, so the check does not hold up the opening.
    ConnectErrorPopupPresenter::ShowIfNoInternet();
}

void BaseHomeScreenPresenter::ShowNews() {
    // The dot is set only here, so it keeps its state until ShowNews is called again.
    Home().icoNotify->SetActive(cars_.HasNews());
}

void BaseHomeScreenPresenter::OnViewReady() {
    VeyraHomeTapToPlayScreenPresenter::OnViewReady();
    Home().btnEvent->onClick.Add(
        {this, [this] { screenManager_.OpenScreen<HalloweenEventPopupPresenter>(); }});
}

void BaseHomeScreenPresenter::OnClickShopButton() {
    // The click sound and the collection both wait until the ad wrapper calls OpenShop.
    adService_.ShowInterstitialAd("home_to_shop", {this, &BaseHomeScreenPresenter::OpenShop});
}

void BaseHomeScreenPresenter::OpenShop() {
    soundServices_.PlaySoundClick();
    screenManager_.OpenScreen<CollectionScreenPresenter>();
}

}  // namespace drivlo
