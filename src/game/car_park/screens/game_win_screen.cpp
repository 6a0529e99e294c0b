/*
 * Hands the shared reward screen its settings for the car park and, when the next level is asked
 * for, spawns a map and starts play on it. Dispose also sets the earned coins in the cache back to
 * zero.
 */
#include "game/car_park/screens/game_win_screen.h"

#include "game/app/game_constants.h"
#include "game/app/game_records.h"
#include "game/car_park/map/map_car_park_controller.h"
#include "game/car_park/progress/car_park_level_data_controller.h"

namespace drivlo {

GameWinScreenPresenter::GameWinScreenPresenter(kivo::IDependencyContainer& container,
                                               MapCarParkController& maps,
                                               VeyraCarParkLevelDataController& parkLevels)
    : RewardWinPresenter(container, {.mrec = AdsPlacement::MRECWinGameScreenView,
                                     .mrecLift = 0,
                                     .showsBanner = false,
                                     .shufflesRewards = false,
                                     .rewardPlacement = "WinScreen",
                                     .nextPlacement = "GameWin"}),
      maps_(maps),
      parkLevels_(parkLevels) {}

void GameWinScreenPresenter::Dispose() {
    RewardWinPresenter::Dispose();
    cache_.EarnedCoin = 0;
}

engine::Task<> GameWinScreenPresenter::SpawnAndPlay() {
    // The spawn is awaited so that the start signal is fired only once it has finished.
    // PassCurrentLevel ends by moving the level on, so after it the signal names the next level,
    // not the one just won.
    co_await maps_.SpawnLevel(MapCarParkController::kCurrentLevel);
    parkLevels_.PlayCurrentLevel();
}

}  // namespace drivlo
