/*
 * Opens a home screen by itself and leads from it to the game or the collection. OnViewReady
 * starts a coroutine that waits for the opening to end, and then attaches the click handlers.
 * Presses made before that point have no handler here to reach.
 */
#include "template/screens/home/home_tap_to_play_screen.h"

#include "framework/screens/screen_manager.h"
#include "template/collection/collection_screen.h"
#include "template/screens/gameplay/gameplay_screen.h"

namespace veyra {

VeyraHomeTapToPlayScreenPresenter::VeyraHomeTapToPlayScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    VeyraInventoryDataController& inventoryDataController, VeyraSoundServices& soundServices)
    : VeyraBaseScreenPresenter(signalBus, logger),
      screenManager_(screenManager),
      inventoryDataController_(inventoryDataController),
      soundServices_(soundServices) {}

void VeyraHomeTapToPlayScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    // Started without being awaited: OnViewReady returns while the opening may still be running.
    OpenAndListen();
}

void VeyraHomeTapToPlayScreenPresenter::OnClickShopButton() {
    screenManager_.OpenScreen<VeyraNewCollectionScreenPresenter>();
}

void VeyraHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
    screenManager_.OpenScreen<VeyraGameplayScreenPresenter>();
}

engine::Task<> VeyraHomeTapToPlayScreenPresenter::OpenAndListen() {
    // However the opening ends: a home screen with dead buttons would be a dead end.
    co_await OpenViewAsync().Ended();
    // The wait may outlast the view, so it is tested again before its handles are used.
    if (!HasView()) co_return;
    // Both buttons must be set in the view, as neither is tested.
    View().TaptoplayButton->onClick.Add({this, &VeyraHomeTapToPlayScreenPresenter::OnClickTapToPlayButton});
    View().ShopButton->onClick.Add({this, &VeyraHomeTapToPlayScreenPresenter::OnClickShopButton});
}

}  // namespace veyra
