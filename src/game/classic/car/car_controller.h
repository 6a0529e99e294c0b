#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/physics/physics_material.h"
#include "game/app/game_constants.h"
#include "game/classic/car/car.h"

namespace kivo {
class IDependencyContainer;
}

namespace veyra {
class VeyraFeatureConfig;
class VeyraInventoryDataController;
class VeyraLevelDataController;
}  // namespace veyra

namespace drivlo {

class BackgroundController;
class CarInventoryController;
class MapController;
class VfxController;
struct MapSpawnedSignal;

/// Owns the main mode's car, from one map to the next.
class CarController final : public engine::Owner {
public:
    using Friction = engine::Asset<engine::PhysicsMaterial>;

    static constexpr std::array RandomComboVFX{NameVfx::VfxPerfect, NameVfx::VfxYouAreGood,
                                               NameVfx::VfxAmazing, NameVfx::VfxTooHot};

    CarController(kivo::IDependencyContainer& container, BackgroundController& backgroundController,
                  CarInventoryController& carInventory, VfxController& vfxController,
                  veyra::VeyraFeatureConfig& featureConfig, veyra::VeyraLevelDataController& levels,
                  veyra::VeyraInventoryDataController& inventory, MapController& mapController);

    const Friction HighFriction{"HighFriction"};
    const Friction NoneFriction{"NoneFriction"};
    /// Empty until a map has spawned.
    engine::Handle<Car> CurrentCar;

    bool OnGround() const { return CurrentCar->IsHeadGrounded; }
    /// That of the car's first collider.
    Friction CurrentFriction() const;

    /// Replaces the car with the selected one, above the map's start. Without a map there is no car.
    void OnMapSpawned(const MapSpawnedSignal& signal);
    void CreateCurrentCar(engine::Vec3 position, engine::Quat rotation);
    Car& CreateCar(const std::string& carName, engine::Vec3 position, engine::Quat rotation);
    /// Whatever belongs to the car's lifetime, its flight above all, stops at once.
    void DestroyCar();

    void SetCarPhysicMaterial(const Friction& material);
    void Move();
    void SetPoints(std::span<const engine::Vec3> points) { CurrentCar->SetPoints(points); }
    engine::Task<> FlyMove(float moveHeadDuration, float moveTailDuration);
    void StopFlyMove() { CurrentCar->StopFly(); }
    void OnCollider() { CurrentCar->TurnOffCollider(); }
    /// Gives the car its default body, starting from where its tail is.
    void ResetCar();
    /// Replays the level.
    void ResetLevel();

    // These two do nothing while effects are switched off.
    void SpawnRandomComboVFX();
    engine::Task<> PlayBoomVfx();

private:
    kivo::IDependencyContainer& container_;
    BackgroundController& backgroundController_;
    CarInventoryController& carInventory_;
    VfxController& vfxController_;
    veyra::VeyraFeatureConfig& featureConfig_;
    veyra::VeyraLevelDataController& levels_;
    veyra::VeyraInventoryDataController& inventory_;
    MapController& mapController_;

    DESCRIBE(CarController, ())
};

}  // namespace drivlo
