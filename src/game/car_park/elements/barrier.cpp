/*
 * A hit on the lever turns it by 70 degrees and sets off the barrier's pole.
 */
#include "game/car_park/elements/barrier.h"

#include "engine/animation/transform_tweens.h"

namespace drivlo {

void CanGat::OnElementHit(CarPark&) {
    constexpr engine::Vec3 kThrown{0, 0, 70};
    ActionMoveCanGat();
    RotateLocal(canGat, kThrown, TIME_MOVE_CAN_GAT);
}

void BarieChan::MoveCoDungThang() {
    constexpr engine::Vec3 kUpright{-90, 0, 0};
    constexpr float kSeconds = 2;
    // Unhooked first, so later hits on the lever no longer reach this barrier.
    canGat->ActionMoveCanGat = nullptr;
    RotateLocal(cotDung, kUpright, kSeconds).InFixedSteps();
}

}  // namespace drivlo
