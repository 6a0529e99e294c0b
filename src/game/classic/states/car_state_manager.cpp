/*
 * Drives the car's state machine from one spawned map to the next. MapSpawnedSignal ends the
 * running state, resets the cached level data, lets the car controller deal with the map, and then
 * enters the waiting or the falling state. Both kinds of tick reach the current state only while
 * the car controller has a car.
 */
#include "game/classic/states/car_state_manager.h"

#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_records.h"
#include "game/app/game_signals.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/map/map_controller.h"
#include "game/classic/states/car_deadly_states.h"
#include "game/classic/states/car_resting_states.h"

namespace drivlo {

CarStateManager::CarStateManager(std::vector<std::shared_ptr<ICarState>> states,
                                 kivo::ILogService& logService, kivo::SignalBus& signalBus,
                                 CacheLocalData& cacheLocalData, MapController& mapController,
                                 CarController& carController)
    : StateMachine(states, logService, signalBus),
      cacheLocalData_(cacheLocalData),
      mapController_(mapController),
      carController_(carController) {
    // The states get their back pointers here, before OnMapSpawned can enter one of them.
    for (const auto& state : states) {
        state->CarStateMachine = this;
        state->CarController = &carController;
    }
}

void CarStateManager::Initialize() {
    signalBus_.Subscribe<MapSpawnedSignal>({this, &CarStateManager::OnMapSpawned});
}

void CarStateManager::Dispose() {
    signalBus_.TryUnsubscribe<MapSpawnedSignal>({this, &CarStateManager::OnMapSpawned});
    ExitCurrentState();
}

void CarStateManager::Tick() {
    if (carController_.CurrentCar) StateMachine::Tick();
}

void CarStateManager::FixedTick() {
    // The cast gives null for a state that takes no fixed ticks, and also when there is no current
    // state.
    auto* state = dynamic_cast<kivo::IFixedTickable*>(CurrentState());
    if (state && carController_.CurrentCar) state->FixedTick();
}

void CarStateManager::OnMapSpawned(const MapSpawnedSignal& signal) {
    // First, so that the old state cannot touch the new car, and is over even if no car comes.
    ExitCurrentState();
    cacheLocalData_.Reset();
    // Has to come before the check below, which reads the car that this call leaves in CurrentCar.
    carController_.OnMapSpawned(signal);
    if (!carController_.CurrentCar) return;
    // With MapSpawnedTime at 1 the car waits for the tap; at 2 it falls at once.
    if (mapController_.MapSpawnedTime < 2) {
        TransitionTo<CarWaitingState>();
    } else {
        TransitionTo<CarFallingState>();
    }
}

void StateManagerInstaller::RegisterStateManager(engine::ContainerBuilder& builder) {
    kivo::AsInterfacesAndSelf(builder.Register<CarStateManager>())
        .WithArguments(kivo::InstantiateAllDerived<ICarState>);
}

}  // namespace drivlo
