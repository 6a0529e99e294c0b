/*
 * Tells whether a spot is a car's own, by the car's index, and whether the car is within half a
 * unit of it.
 */
#include "game/car_park/elements/finish_point.h"

#include "game/car_park/car/car_park.h"
#include "game/car_park/map/challenge_map.h"

namespace drivlo::car_park {

bool FinishPoint::CanFinish(const CarPark& car) const {
    // LinkParkingSpots must have run, as it sets challengeMap and fills the list.
    return challengeMap->listPointEnd.at(car.IndexCar()).Get() == this;
}

bool FinishPoint::Holds(const CarPark& car) const {
    constexpr float kReach = 0.5f;
    // Only X and Y count; a difference in height is ignored.
    return glm::length(engine::Vec2(car.GetTransform().Position() - GetTransform().Position())) < kReach;
}

}  // namespace drivlo::car_park
