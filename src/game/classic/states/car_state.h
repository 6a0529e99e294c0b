#pragma once

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "template/state_machine/state.h"

namespace drivlo {

class CarController;
class CarStateManager;

/// A state of the main mode's car. Listing one among the game's types adds it to the machine.
///
/// A state is entered only while there is a car, but may exit after that car has been replaced or destroyed.
/// What steers the car belongs in a FixedTick, so that a level plays alike at every frame rate.
class ICarState : public veyra::IState<>, public engine::Owner {
public:
    /// The machine sets both.
    CarStateManager* CarStateMachine = nullptr;
    drivlo::CarController* CarController = nullptr;

    DESCRIBE(ICarState, (veyra::IState<>))
};

}  // namespace drivlo
