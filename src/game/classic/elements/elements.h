#pragma once

#include "engine/container/inject.h"
#include "engine/render/particle_system.h"
#include "game/classic/elements/base_element.h"

namespace veyra {
class VeyraInventoryDataController;
}

namespace drivlo {
class CarStateManager;
struct CacheLocalData;
}  // namespace drivlo

namespace drivlo::classic {

// The particles of an element that vanishes must not be its children.

/// Counts towards the attempt's coins, which the win screen pays out.
class Coin final : public BaseElement {
public:
    int coinValue = 1;
    engine::Handle<engine::ParticleSystem> vfxOnHit;

private:
    void TakeEffect() override;

    engine::Inject<CacheLocalData> cacheLocalData_;

    DESCRIBE(Coin, (BaseElement), coinValue, vfxOnHit, cacheLocalData_)
};

/// The player keeps it only if the level is won.
class ChestRoomKey final : public BaseElement {
    void TakeEffect() override;

    engine::Inject<veyra::VeyraInventoryDataController> inventory_;

    DESCRIBE(ChestRoomKey, (BaseElement), inventory_)
};

/// Swings its leaf open, to a yaw of 90 degrees.
class Door final : public BaseElement {
public:
    engine::Handle<engine::Transform> doorTransform;
    float openDuration = 0.5f;

private:
    void TakeEffect() override;

    DESCRIBE(Door, (BaseElement), doorTransform, openDuration)
};

/// Wins the level, and spins from then on.
class FinishPoint final : public BaseElement {
public:
    /// Degrees a second.
    float rotationSpeed = 0;
    /// Optional.
    engine::Handle<engine::ParticleSystem> fireworks;
    engine::Handle<engine::SceneObject> goalMap;
    engine::Handle<engine::Transform> goalMapPos;

    /// Glides `goalMap` to `goalMapPos`.
    void SetGoalMapPos();

private:
    void TakeEffect() override;

    engine::Inject<CarStateManager> stateManager_;

    DESCRIBE(FinishPoint, (BaseElement), rotationSpeed, fireworks, goalMap, goalMapPos, stateManager_)
};

/// Blows up, and loses the level.
class TNT final : public BaseElement {
public:
    engine::Handle<engine::ParticleSystem> particleSystem;

private:
    void TakeEffect() override;

    engine::Inject<CarStateManager> stateManager_;

    DESCRIBE(TNT, (BaseElement), particleSystem, stateManager_)
};

}  // namespace drivlo::classic
