/*
 * Turns the deck to zero rotation when the button is hit, then makes its colliders ground
 * triggers.
 */
#include "game/car_park/elements/bridge.h"

#include "engine/animation/transform_tweens.h"
#include "game/app/game_constants.h"

namespace drivlo {

engine::Task<> BridgeController::OnMoveBridge() {
    // Unhooked before the wait, so hits during the turn do not restart it.
    remoteBridge->ActionMovingBridge = nullptr;
    co_await RotateLocal(cau, {}, timeMovingBridge).InFixedSteps();
    for (const auto& collider : listColliders) {
        collider->Object().layer = Layer::kGround;
        collider->isTrigger = true;
    }
}

}  // namespace drivlo
