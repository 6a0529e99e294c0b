/*
 * Fills the home screen and starts play from it. BindData starts the music, shows the main mode's
 * level and sets the challenge button, and OnViewReady wires that button to the car park's scene.
 * A tap to play starts the main mode's current level and then opens the gameplay screen.
 */
#include "game/car_park/screens/game_home_screen.h"

#include "framework/audio/audio_service.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_signals.h"
#include "game/car_park/screens/game_play_screen.h"
#include "game/challenge/challenge_service.h"
#include "game/scene_change/change_scene_services.h"
#include "game/screens/shared_steps.h"
#include "template/progress/level_data_controller.h"
#include "template/sound/sound_services.h"

namespace drivlo {

GameHomeScreenPresenter::GameHomeScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    veyra::VeyraInventoryDataController& inventory, veyra::VeyraSoundServices& soundServices,
    CarInventoryController& cars, veyra::VeyraLevelDataController& classicLevels,
    veyra::VeyraAdServiceWrapper& adService, kivo::IAudioService& audioService, ChallengeService& challenges,
    ChangeSceneServices& changeScene)
    : BaseHomeScreenPresenter(signalBus, logger, screenManager, inventory, soundServices, cars, adService),
      classicLevels_(classicLevels),
      audioService_(audioService),
      challenges_(challenges),
      changeScene_(changeScene) {}

engine::Task<> GameHomeScreenPresenter::BindData() {
    audioService_.PlayPlayList("BGM");
    Home().levelText->text = LevelCaption(classicLevels_.CurrentLevel());
    ShowNews();
    // Without a next challenge the button cannot be pressed, and so it cannot open the car park's
    // scene.
    Home().btnChallenge->interactable = challenges_.NextChallenge() != nullptr;
    return {};
}

void GameHomeScreenPresenter::OnViewReady() {
    BaseHomeScreenPresenter::OnViewReady();
    Home().btnChallenge->onClick.Add({this, [this] { changeScene_.OpenScene(kCarParkScene); }});
}

void GameHomeScreenPresenter::OnClickTapToPlayButton() {
    // The level's start comes ahead of StartPlaySignal and of the new screen, so whatever reacts
    // to those two runs after it.
    classicLevels_.PlayCurrentLevel();
    soundServices_.PlaySoundClick();
    signalBus_.Fire<StartPlaySignal>();
    screenManager_.OpenScreen<GamePlayScreenPresenter>();
}

}  // namespace drivlo
