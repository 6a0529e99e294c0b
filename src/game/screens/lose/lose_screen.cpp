/*
 * Drives the screen shown over a lost level. BindData plays the sound, shows the ads and greys the
 * map, and Dispose undoes the grey and hides the MREC. There are two ways out, a skip after an ad
 * and a replay, and both end in Respawn. They share isLeaving_, so whichever comes first shuts out
 * the other until the next BindData.
 */
#include "game/screens/lose/lose_screen.h"

#include "game/app/game_constants.h"
#include "game/classic/map/map_controller.h"
#include "game/screens/shared_steps.h"
#include "services/ads/ad_screen_position.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/progress/level_data_controller.h"
#include "template/sound/sound_services.h"

namespace drivlo {

LoseScreenPresenter::LoseScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                         veyra::VeyraAdServiceWrapper& adService,
                                         veyra::VeyraSoundServices& soundServices,
                                         MapController& mapController,
                                         veyra::VeyraLevelDataController& levels)
    : VeyraLoseOp2Presenter(signalBus, logger, adService, soundServices),
      mapController_(mapController),
      levels_(levels) {}

engine::Task<> LoseScreenPresenter::BindData() {
    isLeaving_ = false;
    soundServices_.PlaySoundLose();
    adService_.ShowMREC(AdsPlacement::MRECLoseScreenView, kivo::AdScreenPosition::Centered(), {});
    ShowMediationBanner(adService_);
    mapController_.SetEnableGrayscale(true);
    return {};
}

void LoseScreenPresenter::Dispose() {
    VeyraLoseOp2Presenter::Dispose();
    mapController_.SetEnableGrayscale(false);
    adService_.HideMREC(AdsPlacement::MRECLoseScreenView, kivo::AdScreenPosition::Centered());
}

void LoseScreenPresenter::OnContinue() {
    // Tests the flag without setting it: if the ad does not lead to AfterWatchAd, the player can
    // still choose either way out.
    if (!isLeaving_) VeyraLoseOp2Presenter::OnContinue();
}

void LoseScreenPresenter::AfterWatchAd() {
    if (std::exchange(isLeaving_, true)) return;
    levels_.SkipCurrentLevel();
    Respawn();
}

void LoseScreenPresenter::OnClickNext() {
    // Set before the ad is requested. The first click reads false and goes on; a second click
    // while the ad is up reads true and stops, so the level is not spawned twice.
    if (std::exchange(isLeaving_, true)) return;
    adService_.ShowInterstitialAd("lose_no_thank", {this, [this] {
                                                        soundServices_.PlaySoundClick();
                                                        levels_.PlayCurrentLevel();
                                                        Respawn();
                                                    }});
}

void LoseScreenPresenter::Respawn() {
    // Spawns whichever level is current, so callers must update levels_ first.
    mapController_.SpawnLevel(MapController::kCurrentLevel);
    CloseView();
}

}  // namespace drivlo
