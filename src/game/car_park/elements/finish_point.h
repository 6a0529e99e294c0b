#pragma once

#include "game/car_park/elements/base_element.h"

namespace drivlo {
class ChallengeMap;
}

namespace drivlo::car_park {

/// A parking spot. Driving over it does nothing.
class FinishPoint final : public BaseElement {
public:
    engine::Handle<ChallengeMap> challengeMap;

    /// Whether this spot is that car's own.
    bool CanFinish(const CarPark& car) const;
    /// Whether the car stands on it.
    bool Holds(const CarPark& car) const;

    DESCRIBE(FinishPoint, (BaseElement))
};

}  // namespace drivlo::car_park
