/*
 * Runs the screen over a car park level and turns its buttons into calls on the level controller.
 * BindData fills the screen, and from then on each MapCarParkSpawnedSignal refreshes the level
 * caption. Going home and replaying are handed to the interstitial ad as callbacks, while skip and
 * back act at once. Back and replay both fire a fresh start signal for the level that is then
 * current.
 */
#include "game/car_park/screens/game_play_screen.h"

#include "framework/audio/audio_service.h"
#include "game/app/game_constants.h"
#include "game/app/game_signals.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/scene_change/change_scene_services.h"
#include "game/screens/popups/connect_error_popup.h"
#include "game/screens/shared_steps.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/inventory/inventory_data_controller.h"

namespace drivlo {

GamePlayScreenPresenter::GamePlayScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::SceneDirector& sceneDirector,
    kivo::IScreenManager& screenManager, veyra::VeyraAdServiceWrapper& adService,
    veyra::VeyraSoundServices& soundServices, veyra::VeyraInventoryDataController& inventory,
    veyra::VeyraLevelDataController& classicLevels, CarInventoryController& cars,
    veyra::VeyraFeatureConfig& featureConfig, kivo::IAudioService& audioService,
    VeyraCarParkLevelDataController& parkLevels, ChangeSceneServices& changeScene)
    : VeyraGameplayScreenPresenter(signalBus, logger, sceneDirector, screenManager, adService, soundServices,
                                   inventory, classicLevels),
      audioService_(audioService),
      parkLevels_(parkLevels),
      changeScene_(changeScene),
      suggester_(screenManager, cars, featureConfig) {}

engine::Task<> GamePlayScreenPresenter::BindData() {
    co_await VeyraGameplayScreenPresenter::BindData();
    Play().btnSkip->Object().SetActive(false);
    Play().btnBack->Object().SetActive(false);
    ShowLevel();
    // The level can change while the screen stays open, and the caption set above would go stale
    // without this.
    subscriptions_.Subscribe<MapCarParkSpawnedSignal>(signalBus_,
                                                      {this, &GamePlayScreenPresenter::ShowLevel});
    inventoryDataController_.ResetTempCurrency(CoinKeyConstant::DefaultChestRoomKeyCurrencyID);
    audioService_.PlayPlayList("BGM");
    adService_.ShowBannerAd();
}

engine::Task<> GamePlayScreenPresenter::OpenViewAsync() {
    co_await VeyraGameplayScreenPresenter::OpenViewAsync();
    // Comes after the await, so the popup is shown once the view's own opening has finished.
    ConnectErrorPopupPresenter::ShowIfNoInternet();
}

void GamePlayScreenPresenter::Dispose() {
    VeyraGameplayScreenPresenter::Dispose();
    subscriptions_.Clear();
}

void GamePlayScreenPresenter::ShowSuggestPopup() {
    suggester_.TryShowSuggestPopup(parkLevels_.CurrentLevel());
}

void GamePlayScreenPresenter::OnViewReady() {
    VeyraGameplayScreenPresenter::OnViewReady();
    Play().btnBack->onClick.Add({this, &GamePlayScreenPresenter::OnClickBack});
}

void GamePlayScreenPresenter::OnOpenHome() {
    adService_.ShowInterstitialAd("gp_to_home", {this, [this] { changeScene_.OpenScene(kMainScene); }});
}

void GamePlayScreenPresenter::OnClickReplay() {
    adService_.ShowInterstitialAd("gp_replay", {this, &GamePlayScreenPresenter::Replay});
}

void GamePlayScreenPresenter::OnClickSkip() {
    // No time is passed, so the skip is reported with the default of 0.
    parkLevels_.SkipCurrentLevel();
}

void GamePlayScreenPresenter::OnClickBack() {
    const int level = parkLevels_.CurrentLevel();
    // Levels count from 1, so the first has none before it.
    if (level == 1) return;
    // From level 5 this stores 4 and saves, and the start signal below then carries 4. Selecting
    // comes first because PlayCurrentLevel reads the stored number.
    parkLevels_.SelectLevel(level - 1);
    parkLevels_.PlayCurrentLevel();
}

void GamePlayScreenPresenter::Replay() {
    // A replay records no loss and keeps the current level: this call only fires the start signal
    // again.
    parkLevels_.PlayCurrentLevel();
    inventoryDataController_.ResetTempCurrency(CoinKeyConstant::DefaultChestRoomKeyCurrencyID);
    signalBus_.Fire<ResetLevelCarParkSignal>();
}

void GamePlayScreenPresenter::ShowLevel() {
    Play().levelText->text = LevelCaption(parkLevels_.CurrentLevel());
}

}  // namespace drivlo
