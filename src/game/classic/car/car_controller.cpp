/*
 * Makes, drives and removes the one current car, and starts its flights. A spawned map leads
 * through DestroyCar to CreateCurrentCar, which builds the selected car, gives it high friction,
 * snaps its camera and puts up its scenery. The driving and flying calls use CurrentCar without
 * checking it, so they need a car to be there. The effects also depend on a feature switch.
 */
#include "game/classic/car/car_controller.h"

#include "engine/core/console.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_rig.h"
#include "framework/collections/random_picks.h"
#include "framework/injection/dependency_container.h"
#include "game/app/game_signals.h"
#include "game/classic/background/background_controller.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/effects/vfx_controller.h"
#include "game/classic/map/map_controller.h"
#include "template/features/feature_config.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

using engine::Vec3;

/// Units a second.
constexpr float kDrivingSpeed = 10;
/// From the map's start point.
constexpr Vec3 kDrop{0, 5, 0};
// Degrees. The body is authored along +Z, and a quarter turn about Y points it to the right.
constexpr Vec3 kFacingRight{0, 90, 0};
/// From the head.
constexpr Vec3 kComboOffset{0, 3, 0};
constexpr Vec3 kComboScale{2};

}  // namespace

CarController::CarController(kivo::IDependencyContainer& container,
                             BackgroundController& backgroundController, CarInventoryController& carInventory,
                             VfxController& vfxController, veyra::VeyraFeatureConfig& featureConfig,
                             veyra::VeyraLevelDataController& levels,
                             veyra::VeyraInventoryDataController& inventory, MapController& mapController)
    : container_(container),
      backgroundController_(backgroundController),
      carInventory_(carInventory),
      vfxController_(vfxController),
      featureConfig_(featureConfig),
      levels_(levels),
      inventory_(inventory),
      mapController_(mapController) {}

CarController::Friction CarController::CurrentFriction() const {
    // A car without colliders yields an empty material, not an error.
    return CurrentCar->Colliders.empty() ? Friction() : CurrentCar->Colliders.front()->material;
}

void CarController::OnMapSpawned(const MapSpawnedSignal& signal) {
    // Comes before the map check, so a level without a map does not keep the old car.
    DestroyCar();
    if (!signal.Map) return engine::LogError("The level has no map to put a car on");
    CreateCurrentCar(signal.Map->startPoint->Position() + kDrop, engine::FromEuler(kFacingRight));
}

void CarController::CreateCurrentCar(Vec3 position, engine::Quat rotation) {
    CurrentCar = CreateCar(carInventory_.CurrentUsedCarId(), position, rotation);
    SetCarPhysicMaterial(HighFriction);
    // The scenery is placed relative to the camera, so the camera has to reach the new car first.
    CurrentCar->VirtualCamera->Snap();
    backgroundController_.SetBackground(CurrentCar->VirtualCamera->GetTransform(), CurrentCar->Background());
}

Car& CarController::CreateCar(const std::string& carName, Vec3 position, engine::Quat rotation) {
    // The car's id doubles as the asset name of its template.
    const auto original = engine::Assets().Load<engine::ObjectTemplate>(carName);
    // Placed only afterwards: the car measures its body where the template has it.
    engine::SceneObject& object = container_.InstantiateTemplate(original->Root());
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object.RequireComponent<Car>();
}

void CarController::DestroyCar() {
    // CurrentCar is emptied before the car is torn down, and a call without a car does nothing.
    const engine::Handle<Car> car = std::exchange(CurrentCar, nullptr);
    if (!car) return;
    // Destruction waits for the end of the frame, and until then the car must not touch the next map.
    car->EndLifetime();
    car->Object().SetActive(false);
    Destroy(car->Object());
}

void CarController::SetCarPhysicMaterial(const Friction& material) {
    // The first collider speaks for all of them, so this relies on their sharing one material.
    if (CurrentFriction().Key() == material.Key()) return;
    for (const auto& collider : CurrentCar->Colliders) collider->material = material;
}

void CarController::Move() {
    CurrentCar->SetVelocity(kDrivingSpeed);
    CurrentCar->KeepUpright();
}

engine::Task<> CarController::FlyMove(float moveHeadDuration, float moveTailDuration) {
    return CurrentCar->DoFly(moveHeadDuration, moveTailDuration);
}

void CarController::ResetCar() {
    Car& car = *CurrentCar;
    std::vector<Vec3> body = car.DefaultPointsLocal;
    // Turns offsets from the tail into world space, as SetPoints needs: (0, 0, 2) under a quarter
    // turn to the right, with the tail at (5, 1, 0), becomes (7, 1, 0).
    for (Vec3& point : body) point = car.Tail().Rotation() * point + car.Tail().Position();
    car.SetPoints(body);
    // The percents are set again because the replaced spline may have been a longer path, on which
    // they meant other places.
    car.SetTailPercent(0);
    car.SetHeadPercent(1);
    car.ResetPhysics();
}

void CarController::ResetLevel() {
    levels_.PlayCurrentLevel(kClassicMode);
    inventory_.ResetTempCurrency(CoinKeyConstant::DefaultChestRoomKeyCurrencyID);
    mapController_.SpawnLevel(MapController::kCurrentLevel);
}

void CarController::SpawnRandomComboVFX() {
    if (!featureConfig_.IsVFXEnable) return;
    vfxController_.SpawnVfx(kivo::PickRandom(RandomComboVFX), CurrentCar->Head().Position() + kComboOffset,
                            kComboScale);
}

engine::Task<> CarController::PlayBoomVfx() {
    if (!featureConfig_.IsVFXEnable) return {};
    return vfxController_.SpawnVfxAsync(NameVfx::VfxBoom, CurrentCar->Head().Position());
}

}  // namespace drivlo
