/*
 * Runs the car through falling, running and drawing, and ends the attempt on an obstacle or below
 * the map. Enter hooks handlers to the current car and Exit unhooks them, so the two must stay in
 * step; contact events and ticks then ask the state manager for the next state. Falling goes to
 * running on ground, and running goes to drawing inside a drawing zone. Leaving the drawing state
 * sets IsDrawn, which a later landing reads to decide on praise.
 */
#include "game/classic/states/car_deadly_states.h"

#include "engine/physics/collider.h"
#include "framework/audio/audio_service.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_records.h"
#include "game/app/game_signals.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/drawing/handle_drivlo_services.h"
#include "game/classic/elements/base_element.h"
#include "game/classic/map/map_controller.h"
#include "game/classic/play_screen_id.h"
#include "game/classic/states/car_resting_states.h"
#include "game/classic/states/car_state_manager.h"
#include "template/features/feature_config.h"
#include "template/sound/sound_services.h"

namespace drivlo {
namespace {

constexpr const char* kEngineSound = "sfx_engine";
/// Seconds after a landing in which a crash still takes the praise away.
constexpr double kComboDelay = 0.1;

int LayerOf(const engine::Collision& collision) {
    return collision.collider->Object().layer;
}

}  // namespace

void CarDeadlyState::Enter() {
    Car& car = *CarController->CurrentCar;
    // The pointer names the base method, but the call is virtual and reaches the subclass's
    // version.
    car.CollisionStayAction.Add({this, &CarDeadlyState::HandleCollisionStay});
    car.TriggerEnterAction.Add({this, &CarDeadlyState::HandleTriggerEnter});
    CarController->SetCarPhysicMaterial(CarController->HighFriction);
}

void CarDeadlyState::Exit() {
    // The car may be gone by now, and then there is nothing to unhook.
    Car* car = CarController->CurrentCar.Get();
    if (!car) return;
    car->CollisionStayAction.Remove({this, &CarDeadlyState::HandleCollisionStay});
    car->TriggerEnterAction.Remove({this, &CarDeadlyState::HandleTriggerEnter});
}

void CarDeadlyState::Tick() {
    if (CarController->CurrentCar->Head().Position().y < mapController_.GetBottomBorder()) {
        CarStateMachine->TransitionTo<CarLoseState>();
    }
}

void CarDeadlyState::HandleCollisionStay(const engine::Collision& collision) {
    if (LayerOf(collision) != Layer::kObstacle) return;
    soundServices_.PlaySound(kHitObstacleSound);
    CarController->StopFlyMove();
    CarStateMachine->TransitionTo<CarLoseState>();
}

void CarDeadlyState::HandleTriggerEnter(engine::Collider& other) {
    classic::HitElementOf(other);
}

void CarFallingState::HandleCollisionStay(const engine::Collision& collision) {
    CarDeadlyState::HandleCollisionStay(collision);
    // The two layer tests exclude each other, so one contact cannot ask for both loss and running.
    if (LayerOf(collision) == Layer::kGround) CarStateMachine->TransitionTo<CarRunningState>();
}

CarRunningState::CarRunningState(MapController& mapController, kivo::IScreenManager& screenManager,
                                 veyra::VeyraSoundServices& soundServices, CacheLocalData& cacheLocalData,
                                 veyra::VeyraFeatureConfig& featureConfig, kivo::IAudioService& audioService)
    : CarDeadlyState(mapController, soundServices),
      screenManager_(screenManager),
      cacheLocalData_(cacheLocalData),
      featureConfig_(featureConfig),
      audioService_(audioService) {}

void CarRunningState::Enter() {
    CarDeadlyState::Enter();
    Car& car = *CarController->CurrentCar;
    if (featureConfig_.IsSFXEnable) audioService_.PlaySound(kEngineSound, true);
    car.TriggerStayAction.Add({this, &CarRunningState::HandleTriggerStay});
    // IsDrawn is set when the drawing state ends, so the praise is for a landing after a stroke.
    // Renewing the lifetime drops praise still pending from an earlier landing.
    if (cacheLocalData_.IsDrawn) PraiseLanding(pendingCombo_.Renew(), &car);
}

void CarRunningState::Exit() {
    CarDeadlyState::Exit();
    // Stopped whatever the setting, in case effects were turned off while the sound looped.
    audioService_.StopLoopingSound(kEngineSound);
    Car* car = CarController->CurrentCar.Get();
    if (!car) return;
    car->SetVelocity(0);
    car->TriggerStayAction.Remove({this, &CarRunningState::HandleTriggerStay});
    // FixedTick took the friction away; it goes back here so that the next state does not begin
    // with a slippery car.
    CarController->SetCarPhysicMaterial(CarController->HighFriction);
}

void CarRunningState::Tick() {
    // Under another screen the height check pauses, though contacts are still handled.
    if (IsPlayScreenActive()) CarDeadlyState::Tick();
}

void CarRunningState::FixedTick() {
    if (!IsPlayScreenActive()) return CarController->CurrentCar->SetVelocity(0);
    // Set before each Move, because Enter leaves the friction high.
    CarController->SetCarPhysicMaterial(CarController->NoneFriction);
    CarController->Move();
}

void CarRunningState::HandleCollisionStay(const engine::Collision& collision) {
    CarDeadlyState::HandleCollisionStay(collision);
    // The base has already asked for the loss; this withdraws praise that is still waiting. A
    // crash 0.05 seconds after landing is in time to stop it, one after 0.2 seconds is not.
    if (LayerOf(collision) == Layer::kObstacle) pendingCombo_.End();
}

void CarRunningState::HandleTriggerStay(engine::Collider& other) {
    if (other.Object().layer == Layer::kDrawingZone) CarStateMachine->TransitionTo<CarDrawingState>();
}

engine::Task<> CarRunningState::PraiseLanding(engine::Lifetime, engine::Lifetime) {
    co_await engine::Delay(kComboDelay);
    CarController->SpawnRandomComboVFX();
}

bool CarRunningState::IsPlayScreenActive() const {
    const auto& screen = screenManager_.CurrentActiveScreen().Value();
    return screen && screen->ScreenId() == PlayScreenId();
}

CarDrawingState::CarDrawingState(kivo::SignalBus& signalBus, HandleDrivloServices& handleDrivloServices,
                                 MapController& mapController, veyra::VeyraSoundServices& soundServices,
                                 CacheLocalData& cacheLocalData)
    : CarDeadlyState(mapController, soundServices),
      signalBus_(signalBus),
      handleDrivloServices_(handleDrivloServices),
      cacheLocalData_(cacheLocalData) {}

void CarDrawingState::Enter() {
    CarDeadlyState::Enter();
    // Subscribed before drawing is switched on, so a stroke finished at once is not missed.
    subscriptions_.Subscribe<FinishDrawLineSignal>(signalBus_, {this, &CarDrawingState::OnFinishDrawLine});
    signalBus_.Fire(DrawControllerSignal{.IsActive = true});
}

void CarDrawingState::Exit() {
    CarDeadlyState::Exit();
    subscriptions_.Clear();
    signalBus_.Fire(DrawControllerSignal{.IsActive = false});
    cacheLocalData_.IsDrawn = true;
}

void CarDrawingState::FixedTick() {
    Car& car = *CarController->CurrentCar;
    car.SetVelocity(0);
    // Until the car is on the ground, the flight is not stopped here and the physics is not
    // frozen.
    if (!CarController->OnGround()) return;
    CarController->StopFlyMove();
    if (car.FreezePhysics()) signalBus_.Fire(DrawControllerSignal{.IsActive = false});
}

void CarDrawingState::OnFinishDrawLine(const FinishDrawLineSignal& signal) {
    // The service decides what follows a stroke, and gets the state manager and the car controller
    // to do it with.
    handleDrivloServices_.OnFinishDrawLine(*CarStateMachine, *CarController, signal);
}

}  // namespace drivlo
