#pragma once

#include "engine/core/task.h"
#include "framework/signals/subscription_bag.h"
#include "game/classic/states/car_state.h"

namespace veyra {
class IVibrationService;
class VeyraLevelDataController;
}  // namespace veyra

namespace drivlo {

class MapController;

// The states before and after play, in which nothing can happen to the car.

/// Until the tap to play.
class CarWaitingState final : public ICarState {
public:
    explicit CarWaitingState(kivo::SignalBus& signalBus) : signalBus_(signalBus) {}

    void Enter() override;
    void Exit() override { subscriptions_.Clear(); }

private:
    void OnStartPlay();

    kivo::SignalBus& signalBus_;
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(CarWaitingState, (ICarState))
};

class CarWinningState final : public ICarState {
public:
    CarWinningState(kivo::SignalBus& signalBus, veyra::VeyraLevelDataController& levels,
                    MapController& mapController)
        : signalBus_(signalBus), levels_(levels), mapController_(mapController) {}

    void Enter() override;
    void Exit() override {}

private:
    kivo::SignalBus& signalBus_;
    veyra::VeyraLevelDataController& levels_;
    MapController& mapController_;

    DESCRIBE(CarWinningState, (ICarState))
};

/// Ends the level once the explosion is over, unless the player has left the attempt by then.
class CarLoseState final : public ICarState {
public:
    CarLoseState(kivo::SignalBus& signalBus, veyra::IVibrationService& vibration,
                 veyra::VeyraLevelDataController& levels, MapController& mapController)
        : signalBus_(signalBus), vibration_(vibration), levels_(levels), mapController_(mapController) {}

    void Enter() override;
    void Exit() override { entered_.End(); }

private:
    engine::Task<> Explode(engine::Lifetime entered, engine::Lifetime map);

    kivo::SignalBus& signalBus_;
    veyra::IVibrationService& vibration_;
    veyra::VeyraLevelDataController& levels_;
    MapController& mapController_;
    engine::LifetimeSource entered_;

    DESCRIBE(CarLoseState, (ICarState))
};

}  // namespace drivlo
