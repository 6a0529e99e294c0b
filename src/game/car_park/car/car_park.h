#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/container/inject.h"
#include "engine/render/mesh_renderer.h"
#include "game/app/extension_color.h"
#include "game/car_park/car/car_park_states.h"
#include "game/classic/car/car_component.h"

namespace kivo {
class IAudioService;
class IDependencyContainer;
}  // namespace kivo

namespace veyra {
class VeyraVibrationService;
}

namespace drivlo {

class CarParkController;
class VfxController;

/// A car of the car park. It lies in the XY plane, faces its own +Y, and follows the path drawn for it.
class CarPark final : public CarComponent {
public:
    /// The segments of a path. A portal takes the car from one to the next.
    using Path = std::vector<std::vector<engine::Vec3>>;

    /// The green car's paint. The other colours turn its hue by these many degrees.
    engine::Material material;
    float valueBlueColorHueMaterial = 0;
    float valueRedColorHueMaterial = 0;
    /// The painted parts.
    std::vector<engine::Handle<engine::MeshRenderer>> listModel;
    engine::Handle<engine::Collider> collider;
    /// Units a second.
    float speedMoving = 6.5f;

    /// Whether the path ends on the car's own spot.
    bool canParking = false;
    drivlo::EColor EColor = drivlo::EColor::Red;
    /// A run has ended, at its path's end or not, and the car is in the state that it ended in.
    engine::Callback<CarPark&> OnFinishMoveAction;

    // For its states.
    engine::Inject<kivo::SignalBus> signalBus;
    engine::Inject<CarParkController> carParkController;
    engine::Inject<VfxController> vfxController;
    engine::Inject<kivo::IAudioService> audioService;
    engine::Inject<veyra::VeyraVibrationService> vibrationService;

    ICarParkState& CarParkState() const { return static_cast<ICarParkState&>(*states_->CurrentState()); }
    template <class State>
    bool IsIn() const {
        return dynamic_cast<State*>(&CarParkState()) != nullptr;
    }
    /// Its place in the controller's list.
    int IndexCar() const;

    const Path& ListPositionAsync() const { return listPositionAsync_; }
    void SetPointAsync(Path listPos) { listPositionAsync_ = std::move(listPos); }

    /// Drives the whole path from its first point, in place of whatever the car was doing.
    void MovingCar();
    void StopMoving();
    /// With true, leaves the current segment for the next one.
    void ChangeWayCarMoveToAsync(bool status);
    /// Stops, and slides to the pose through whatever is in the way.
    void ReturnTo(engine::Vec3 position, engine::Quat rotation, float seconds);
    /// Stops, and forgets the path.
    void ResetCar();
    /// A short jolt.
    void CarCrash();
    void ChangeColor(drivlo::EColor color);

private:
    void OnCreate() override;
    engine::Task<> Run(engine::Lifetime run, Path path);
    engine::Tween DriveThrough(const std::vector<engine::Vec3>& segment);

    engine::Inject<kivo::IDependencyContainer> container_;

    std::shared_ptr<CarParkStateManager> states_;
    Path listPositionAsync_;
    engine::LifetimeSource run_;
    engine::Tween tweenMoving_;
    /// The current segment was left before its end.
    bool breakMove_ = false;
    bool canMove_ = false;

    DESCRIBE(CarPark, (CarComponent), material, valueBlueColorHueMaterial, valueRedColorHueMaterial,
             listModel, collider, speedMoving, signalBus, carParkController, vfxController, audioService,
             vibrationService, container_)
};

}  // namespace drivlo
