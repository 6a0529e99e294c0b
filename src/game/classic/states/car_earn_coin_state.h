#pragma once

#include "engine/core/task.h"
#include "engine/physics/contact_listener.h"
#include "framework/injection/lifecycle.h"
#include "game/classic/states/car_state.h"

namespace veyra {
class VeyraSoundServices;
}

namespace drivlo {

namespace classic {
class CameraController;
}

/// A bonus run in which a finger steers the car between lanes. No level leads to it yet.
class CarEarnCoinState final : public ICarState, public kivo::ITickable {
public:
    CarEarnCoinState(veyra::VeyraSoundServices& soundServices, classic::CameraController& cameraController)
        : soundServices_(soundServices), cameraController_(cameraController) {}

    void Enter() override;
    void Exit() override;
    void Tick() override;

private:
    engine::Task<> AwaitCamera(engine::Lifetime entered);
    /// `side` is 1 for the left and -1 for the right.
    void ChangeLane(float side);
    void TurnTowards(float yaw);
    void HandleTriggerEnter(engine::Collider& other);
    void HandleCollisionEnter(const engine::Collision& collision);
    void EndRunAt(engine::Collider& obstacle);

    veyra::VeyraSoundServices& soundServices_;
    classic::CameraController& cameraController_;
    engine::LifetimeSource entered_;
    bool isReadyToMove_ = false;
    engine::Vec3 targetPosition_;
    float centerLane_ = 0;

    DESCRIBE(CarEarnCoinState, (ICarState, kivo::ITickable))
};

}  // namespace drivlo
