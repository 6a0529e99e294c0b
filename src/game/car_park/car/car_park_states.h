#pragma once

#include <typeindex>

#include "engine/physics/contact_listener.h"
#include "template/state_machine/state_machine.h"

namespace engine {
class ContainerBuilder;
}

namespace drivlo {

class CarPark;
class CarParkStateManager;

/// What one car is doing. Each car has a machine and a set of states of its own.
class ICarParkState : public veyra::IState<> {
public:
    void Enter() override {}
    void Exit() override {}

    CarParkStateManager* StateManager = nullptr;
    engine::Handle<drivlo::CarPark> CarPark;
};

/// At its start.
class CarParkReadyState final : public ICarParkState {
    void Enter() override;
};

/// On its path. Only now does it set off elements, or crash.
class CarParkMovingState final : public ICarParkState, public engine::Owner {
    void Enter() override;
    void Exit() override { listening_.End(); }
    void OnTouch(engine::Collider& other);

    engine::LifetimeSource listening_;
};

/// Parked.
class CarParkWinState final : public ICarParkState {
    void Enter() override;
};

/// Crashed.
class CarParkLoseState final : public ICarParkState {
    void Enter() override;
    void Exit() override;
};

/// Its path has ended somewhere else than on its spot.
class CarParkStayState final : public ICarParkState {};

struct ChangeCarParkStateSignal {
    ICarParkState* CarParkState = nullptr;
    std::type_index Type = typeid(ICarParkState);
};

class CarParkStateManager final : public veyra::StateMachine {
public:
    CarParkStateManager(kivo::ILogService& logService, kivo::SignalBus& signalBus);

    /// Gives the states their car, and makes it ready.
    void Start(CarPark& car);

    DESCRIBE(CarParkStateManager, (StateMachine))
};

struct CarParkStateManagerInstaller {
    /// Whoever asks gets a machine of its own.
    static void RegisterCarParkStateManager(engine::ContainerBuilder& builder);
};

}  // namespace drivlo
