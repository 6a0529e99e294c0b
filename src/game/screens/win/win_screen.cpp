/*
 * Gives the shared win flow what is particular to the main mode: its ad placement, banner,
 * shuffled rewards and the names that coins are booked under. The base presenter calls
 * `StartNextLevel` on the way out, once the coins are paid.
 */
#include "game/screens/win/win_screen.h"

#include "game/app/game_constants.h"
#include "game/app/game_signals.h"
#include "game/classic/map/map_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {

WinScreenPresenter::WinScreenPresenter(kivo::IDependencyContainer& container, MapController& mapController)
    : RewardWinPresenter(container, {.mrec = AdsPlacement::MRECWinScreenView,
                                     .mrecLift = 100,
                                     .showsBanner = true,
                                     .shufflesRewards = true,
                                     .rewardPlacement = "Win",
                                     .nextPlacement = "Win"}),
      mapController_(mapController) {}

void WinScreenPresenter::Dispose() {
    RewardWinPresenter::Dispose();
    // Fired last, when the base has already hidden the ad and let go of the slider.
    signalBus_.Fire<ChallengeSignal>();
}

void WinScreenPresenter::StartNextLevel() {
    levels_.PlayCurrentLevel();
    mapController_.SpawnLevel(MapController::kCurrentLevel);
}

}  // namespace drivlo
