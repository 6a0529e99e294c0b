/*
 * Carries one car through ready, moving, won, lost and stay, each state acting on its car as it is
 * entered. Start gives the states their car before the first transition, because Enter already
 * uses it. Contacts count only while the car is moving: a touch becomes either an element's own
 * effect or a crash. A crash is reported to CarParkController, which looks at the states of all
 * cars to decide on a restart.
 */
#include "game/car_park/car/car_park_states.h"

#include "engine/container/container_builder.h"
#include "framework/audio/audio_service.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_constants.h"
#include "game/app/game_signals.h"
#include "game/app/zelb.h"
#include "game/car_park/car/car_park.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/elements/finish_point.h"
#include "game/car_park/map/challenge_map.h"
#include "game/classic/effects/vfx_controller.h"
#include "game/classic/elements/base_element.h"
#include "template/device/vibration_service.h"

namespace drivlo {

void CarParkReadyState::Enter() {
    Zelb::Debug("Zelb Debug: Change state to ready state");
    CarPark->Rigidbody->isKinematic = true;
}

void CarParkMovingState::Enter() {
    Zelb::Debug("Change state to moving state");
    // Both listeners hang on one lifetime, which Exit ends, so a car that sets off again does not
    // answer each contact twice.
    const engine::Lifetime moving = listening_.Renew();
    CarPark->TriggerEnterAction.Add({moving, [this](engine::Collider& other) { OnTouch(other); }});
    CarPark->CollisionEnterAction.Add(
        {moving, [this](const engine::Collision& hit) { OnTouch(*hit.collider); }});
    CarPark->Rigidbody->isKinematic = false;
}

void CarParkMovingState::OnTouch(engine::Collider& other) {
    Zelb::Debug(other.Object().name);
    // Elements are asked first, so one that lies on the obstacle layer still has its own effect
    // instead of crashing the car.
    if (auto* element = other.GetComponent<car_park::BaseElement>()) {
        element->OnElementHit(*CarPark);
    } else if (other.Object().layer == Layer::kObstacle || other.GetComponentInParent<drivlo::CarPark>()) {
        StateManager->TransitionTo<CarParkLoseState>();
    } else {
        classic::HitElementOf(other);
    }
}

void CarParkWinState::Enter() {
    CarParkController& controller = *CarPark->carParkController;
    CarPark->vibrationService->PlayPresetType(veyra::VibrationPresetType::Success);
    controller.StopSound();

    const auto& spot = controller.ChallengeMap->listPointEnd.at(CarPark->IndexCar());
    // Normalizing w = 1, x = 180 gives a turn of 2 * atan(180), about 179.4 degrees around X, so
    // the effect is practically upside down.
    const engine::Quat flipped = glm::normalize(engine::Quat(1, {180, 0, 0}));
    CarPark->vfxController->SpawnVfx(
        CarPark->EColor == EColor::Blue ? "NewMagicBuffPink" : "NewMagicBuffYellow",
        spot->GetTransform().Position(), engine::Vec3(2), flipped);
}

void CarParkLoseState::Enter() {
    CarPark->carParkController->CarBroken(*CarPark);
    CarPark->StopMoving();
    CarPark->carParkController->StopSound();
    // Comes after StopSound, which stops every sound once no car is moving and would cut this one
    // off.
    CarPark->audioService->PlaySound(kHitObstacleSound);
    CarPark->signalBus->Fire<ShakeCameraSignal>();
}

void CarParkLoseState::Exit() {
    CarPark->audioService->StopAllSound();
}

CarParkStateManager::CarParkStateManager(kivo::ILogService& logService, kivo::SignalBus& signalBus)
    : StateMachine(States{std::make_shared<CarParkReadyState>(), std::make_shared<CarParkMovingState>(),
                          std::make_shared<CarParkWinState>(), std::make_shared<CarParkLoseState>(),
                          std::make_shared<CarParkStayState>()},
                   logService, signalBus) {}

void CarParkStateManager::Start(CarPark& car) {
    for (const auto& [type, state] : typeToState_) {
        auto& own = static_cast<ICarParkState&>(*state);
        own.StateManager = this;
        own.CarPark = car;
    }
    TransitionTo<CarParkReadyState>();
}

void CarParkStateManagerInstaller::RegisterCarParkStateManager(engine::ContainerBuilder& builder) {
    // Each state holds a single car, so with a shared machine all cars would act on the one last
    // given to Start.
    builder.Register<CarParkStateManager>(engine::Lifespan::Transient);
}

}  // namespace drivlo
