/*
 * Runs the main mode's home screen. Binding fills in the level caption and the news dot and spawns
 * the current level, and a tap to play then starts that level and moves on to the play screen. The
 * two buttons for the other modes leave through ChangeSceneServices, which ignores a press while a
 * change is under way.
 */
#include "game/screens/home/home_screen.h"

#include "framework/screens/screen_manager.h"
#include "game/app/game_remote_config.h"
#include "game/app/game_signals.h"
#include "game/classic/map/map_controller.h"
#include "game/scene_change/change_scene_services.h"
#include "game/screens/play/play_screen.h"
#include "game/screens/shared_steps.h"
#include "template/progress/level_data_controller.h"
#include "template/sound/sound_services.h"

namespace drivlo {

HomeScreenPresenter::HomeScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    veyra::VeyraInventoryDataController& inventory, veyra::VeyraSoundServices& soundServices,
    CarInventoryController& cars, veyra::VeyraLevelDataController& levels, MapController& mapController,
    veyra::VeyraAdServiceWrapper& adService, ChangeSceneServices& changeScene, GameRemoteConfig& remoteConfig)
    : BaseHomeScreenPresenter(signalBus, logger, screenManager, inventory, soundServices, cars, adService),
      levels_(levels),
      mapController_(mapController),
      changeScene_(changeScene),
      remoteConfig_(remoteConfig) {}

engine::Task<> HomeScreenPresenter::BindData() {
    ShowMediationBanner(adService_);
    Home().levelText->text = LevelCaption(levels_.GetCurrentLevelData()->Level);
    // Spawned now and not on the tap, so that the car can already be waiting behind this screen.
    mapController_.SpawnLevel(MapController::kCurrentLevel);
    ShowNews();
    // With EnableParkingMode at 10, the button is off at level 9 and on from level 10.
    Home().btnChallenge->interactable = levels_.CurrentLevel() >= remoteConfig_.EnableParkingMode;
    return {};
}

void HomeScreenPresenter::OnViewReady() {
    BaseHomeScreenPresenter::OnViewReady();
    Home().btnChallenge->onClick.Add({this, &HomeScreenPresenter::OnClickChallenge});
    Home().btnParkingOrder->onClick.Add({this, &HomeScreenPresenter::OnClickParkingOrder});
}

void HomeScreenPresenter::OnClickTapToPlayButton() {
    // Before there is a car, nobody would hear the signal.
    if (mapController_.MapSpawnedTime == 0) return;
    // Comes before the signal, so that the level data is up to date when the listeners hear of the
    // start.
    levels_.PlayCurrentLevel();
    soundServices_.PlaySoundClick();
    signalBus_.Fire<StartPlaySignal>();
    screenManager_.OpenScreen<PlayScreenPresenter>();
}

void HomeScreenPresenter::OnClickChallenge() {
    // The task is not waited for, since the change outlives the old scene.
    changeScene_.OpenScene(kCarParkScene);
}

void HomeScreenPresenter::OnClickParkingOrder() {
    changeScene_.OpenScene(kParkingOrderScene);
}

}  // namespace drivlo
