#pragma once

#include "engine/scene/scene_object.h"

namespace drivlo {
class CarPark;
}

namespace drivlo::car_park {

/// Something in a map that acts each time a moving car touches the collider on its object.
class BaseElement : public engine::Component {
public:
    virtual void OnElementHit(CarPark& /*car*/) {}

    DESCRIBE(BaseElement, (engine::Component))
};

}  // namespace drivlo::car_park
