#pragma once

#include <vector>

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace kivo {
class SignalBus;
}

namespace veyra {
class IStateMachine;
}

namespace drivlo {

class Car;
class CarController;
struct FinishDrawLineSignal;

/// Turns a stroke into a flight. The panel stands for a box of fixed size, and the stroke starts at the car's
/// head wherever on the panel it was begun.
class HandleDrivloServices : public engine::Owner {
public:
    /// Squared, in the interface's world units: nearer points of a stroke are dropped.
    static constexpr float MaxPointDistance = 0.05f;
    /// The box: this much wider than the car, and this high.
    static constexpr float MaxMoveRangeX = 17;
    static constexpr float MaxMoveRangeY = 9;
    static constexpr float Speed = 4;
    /// Seconds.
    static constexpr float DelayBeforeChangeState = 1;

    explicit HandleDrivloServices(kivo::SignalBus& signalBus) : signalBus_(signalBus) {}
    virtual ~HandleDrivloServices() = default;

    /// Starts the flight, after which a car that is still drawing falls. A stroke of fewer than three points
    /// is ignored.
    virtual void OnFinishDrawLine(veyra::IStateMachine& stateManager, CarController& carController,
                                  const FinishDrawLineSignal& finishDrawLineSignal);

    /// The car's body, the stroke, and room for the body after it; in world space.
    static std::vector<engine::Vec3> FlightPath(const Car& car, const FinishDrawLineSignal& stroke);

protected:
    kivo::SignalBus& signalBus_;

private:
    engine::Task<> Fly(engine::Lifetime car, veyra::IStateMachine& stateManager,
                       CarController& carController);

    DESCRIBE(HandleDrivloServices, ())
};

/// Adds an ending in which only the tail moves.
class HandleDrivlo2Services final : public HandleDrivloServices {
public:
    /// Seconds.
    static constexpr float TailMovingDuration = 2;

    using HandleDrivloServices::HandleDrivloServices;

    /// Draws the tail up to the head, and lets the car fall.
    engine::Task<> MoveTail(veyra::IStateMachine& stateManager, CarController& carController);

    DESCRIBE(HandleDrivlo2Services, (HandleDrivloServices))
};

}  // namespace drivlo
