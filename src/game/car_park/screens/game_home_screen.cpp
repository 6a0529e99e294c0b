#include "game/car_park/screens/game_home_screen.h"

#include "framework/audio/audio_service.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_signals.h"
#include "game/car_park/screens/game_play_screen.h"
#include "game/challenge/challenge_service.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/event/halloween_event_popup.h"
#include "game/scene_change/change_scene_services.h"
#include "game/screens/collection/collection_screen.h"
#include "game/screens/popups/connect_error_popup.h"
#include "game/screens/shared_steps.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/progress/level_data_controller.h"
#include "template/sound/sound_services.h"

namespace drivlo {

GameHomeScreenPresenter::GameHomeScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    veyra::VeyraInventoryDataController& inventory, veyra::VeyraSoundServices& soundServices,
    CarInventoryController& cars, veyra::VeyraLevelDataController& classicLevels,
    veyra::VeyraAdServiceWrapper& adService, kivo::IAudioService& audioService, ChallengeService& challenges,
    ChangeSceneServices& changeScene)
    : VeyraHomeTapToPlayScreenPresenter(signalBus, logger, screenManager, inventory, soundServices),
      cars_(cars),
      classicLevels_(classicLevels),
      adService_(adService),
      audioService_(audioService),
      challenges_(challenges),
      changeScene_(changeScene) {}

engine::Task<> GameHomeScreenPresenter::BindData() {
    audioService_.PlayPlayList("BGM");
    Home().levelText->text = LevelCaption(classicLevels_.CurrentLevel());
    Home().icoNotify->SetActive(cars_.HasNews());
    Home().btnChallenge->interactable = challenges_.NextChallenge() != nullptr;
    return {};
}

engine::Task<> GameHomeScreenPresenter::OpenViewAsync() {
    co_await VeyraHomeTapToPlayScreenPresenter::OpenViewAsync();
    ConnectErrorPopupPresenter::ShowIfNoInternet();
}

void GameHomeScreenPresenter::OnViewReady() {
    VeyraHomeTapToPlayScreenPresenter::OnViewReady();
    Home().btnChallenge->onClick.Add({this, [this] { changeScene_.OpenScene(kCarParkScene); }});
    Home().btnEvent->onClick.Add(
        {this, [this] { screenManager_.OpenScreen<HalloweenEventPopupPresenter>(); }});
}

void GameHomeScreenPresenter::OnClickTapToPlayButton() {
    classicLevels_.PlayCurrentLevel();
    soundServices_.PlaySoundClick();
    signalBus_.Fire<StartPlaySignal>();
    screenManager_.OpenScreen<GamePlayScreenPresenter>();
}

void GameHomeScreenPresenter::OnClickShopButton() {
    adService_.ShowInterstitialAd("home_to_shop", {this, &GameHomeScreenPresenter::OpenShop});
}

void GameHomeScreenPresenter::OpenShop() {
    soundServices_.PlaySoundClick();
    screenManager_.OpenScreen<CollectionScreenPresenter>();
}

}  // namespace drivlo
