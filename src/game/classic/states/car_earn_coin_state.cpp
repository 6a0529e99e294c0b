/*
 * Steers an automatic run along X with one finger until an obstacle ends it as a win. Enter hooks
 * the contact handlers and waits for the camera, and Tick does nothing until that wait is over.
 * After that a target point advances at constant speed and takes the lane changes, while the car
 * closes part of the gap to it in each frame. One lifetime, renewed by Enter and ended by Exit,
 * covers the handlers and the wait.
 */
#include "game/classic/states/car_earn_coin_state.h"

#include "engine/core/engine.h"
#include "engine/device/input.h"
#include "engine/physics/collider.h"
#include "game/classic/camera/camera_controller.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/elements/base_element.h"
#include "game/classic/states/car_resting_states.h"
#include "game/classic/states/car_state_manager.h"
#include "template/sound/sound_services.h"

namespace drivlo {
namespace {

// Units a second.
constexpr float kForwardSpeed = 10;
constexpr float kLaneChangeSpeed = 15;
// The fractions of a gap that are closed in a second.
constexpr float kRotationSpeed = 5;
constexpr float kCatchUpSpeed = 3.5f;
/// To either side of the lane in which the run began.
constexpr float kLaneLimit = 5;
// The run goes along X, so this is the heading straight ahead.
constexpr float kStraightYaw = 90;
constexpr float kSteeringAngle = 5;

// At speed 5, a frame of 0.02 seconds closes 0.1 of the gap; the cap at 1 stops a long frame from
// overshooting.
float FractionAt(float speed) {
    return std::min(speed * engine::Time().Delta(), 1.f);
}

}  // namespace

void CarEarnCoinState::Enter() {
    const engine::Lifetime entered = entered_.Renew();
    Car& car = *CarController->CurrentCar;
    isReadyToMove_ = false;
    car.BodySpline->SetEnabled(false);
    car.CollisionStayAction.Add({entered, std::bind_front(&CarEarnCoinState::HandleCollisionEnter, this)});
    car.TriggerEnterAction.Add({entered, std::bind_front(&CarEarnCoinState::HandleTriggerEnter, this)});
    CarController->OnCollider();
    // The target starts at the car, and its Z fixes the centre of the lanes.
    targetPosition_ = car.GetTransform().Position();
    centerLane_ = targetPosition_.z;
    AwaitCamera(entered);
}

void CarEarnCoinState::Exit() {
    entered_.End();
    if (Car* car = CarController->CurrentCar.Get()) car->BodySpline->SetEnabled(true);
}

void CarEarnCoinState::Tick() {
    if (!isReadyToMove_) return;
    Car& car = *CarController->CurrentCar;
    targetPosition_.x += kForwardSpeed * engine::Time().Delta();
    car.TranslateCar(glm::mix(car.GetTransform().Position(), targetPosition_, FractionAt(kCatchUpSpeed)));

    const auto& touches = engine::System<engine::Input>().Touches();
    if (touches.empty()) return TurnTowards(kStraightYaw);
    const engine::Touch& touch = touches.front();
    // A finger moving right has a positive delta but means side -1, hence the minus sign.
    if (touch.phase == engine::TouchPhase::Moved && touch.delta.x != 0) ChangeLane(-glm::sign(touch.delta.x));
}

engine::Task<> CarEarnCoinState::AwaitCamera(engine::Lifetime) {
    co_await cameraController_.UpdateCameraFollow();
    isReadyToMove_ = true;
}

void CarEarnCoinState::ChangeLane(float side) {
    const float lane = targetPosition_.z + side * kLaneChangeSpeed * engine::Time().Delta();
    // A step that would reach the limit is dropped, not clamped: from 4.8 off centre, a step of
    // 0.3 outwards is refused and the lane stays at 4.8.
    if (std::abs(lane - centerLane_) < kLaneLimit) targetPosition_.z = lane;
    // Side 1 gives a yaw of 85 and side -1 one of 95, even when the lane step was refused.
    TurnTowards(kStraightYaw - side * kSteeringAngle);
}

void CarEarnCoinState::TurnTowards(float yaw) {
    engine::Transform& car = CarController->CurrentCar->GetTransform();
    car.SetRotation(glm::slerp(car.Rotation(), engine::FromEuler({0, yaw, 0}), FractionAt(kRotationSpeed)));
}

void CarEarnCoinState::HandleTriggerEnter(engine::Collider& other) {
    classic::HitElementOf(other);
    if (other.Object().layer == Layer::kObstacle) EndRunAt(other);
}

void CarEarnCoinState::HandleCollisionEnter(const engine::Collision& collision) {
    const int layer = collision.collider->Object().layer;
    if (layer == Layer::kObstacle) EndRunAt(*collision.collider);
    if (layer == Layer::kResetSurface) CarController->ResetLevel();
}

void CarEarnCoinState::EndRunAt(engine::Collider& obstacle) {
    // Turned off first, so that a lasting contact cannot end the run a second time.
    obstacle.SetEnabled(false);
    soundServices_.PlaySound(kHitObstacleSound);
    CarController->StopFlyMove();
    CarController->CurrentCar->StopCar();
    CarStateMachine->TransitionTo<CarWinningState>();
}

}  // namespace drivlo
