/*
 * Holds the car before and after play, and reports the outcome as a LevelEndSignal. The start
 * signal leads from waiting to falling. A win is reported at once, while a loss vibrates, explodes
 * and is reported after the effect has ended.
 */
#include "game/classic/states/car_resting_states.h"

#include "game/app/game_signals.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/map/map_controller.h"
#include "game/classic/states/car_deadly_states.h"
#include "game/classic/states/car_state_manager.h"
#include "template/device/vibration_service.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

LevelEndSignal LevelEnd(bool isSuccess, veyra::VeyraLevelDataController& levels, const MapController& maps) {
    // With no current map, the level counts as an ordinary one.
    return {.IsSuccess = isSuccess,
            .Level = levels.GetCurrentLevelData()->Level,
            .IsChallengeMap = maps.CurrentMap && maps.CurrentMap->IsChallengeMap()};
}

}  // namespace

void CarWaitingState::Enter() {
    subscriptions_.Subscribe<StartPlaySignal>(signalBus_, {this, &CarWaitingState::OnStartPlay});
}

void CarWaitingState::OnStartPlay() {
    CarStateMachine->TransitionTo<CarFallingState>();
}

void CarWinningState::Enter() {
    CarController->StopFlyMove();
    signalBus_.Fire(LevelEnd(true, levels_, mapController_));
}

void CarLoseState::Enter() {
    vibration_.PlayPresetType(veyra::VibrationPresetType::Failure);
    // The wait is tied to this entry and to the map, so a map destroyed during the explosion
    // brings no loss signal.
    Explode(entered_.Renew(), mapController_.CurrentMap.GetLifetime());
}

engine::Task<> CarLoseState::Explode(engine::Lifetime, engine::Lifetime) {
    co_await CarController->PlayBoomVfx().Ended();
    signalBus_.Fire(LevelEnd(false, levels_, mapController_));
}

}  // namespace drivlo
