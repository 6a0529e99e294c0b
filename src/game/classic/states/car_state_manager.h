#pragma once

#include "engine/container/entry_points.h"
#include "game/classic/states/car_state.h"
#include "template/state_machine/state_machine.h"

namespace engine {
class ContainerBuilder;
}

namespace drivlo {

class MapController;
struct CacheLocalData;
struct MapSpawnedSignal;

/// Takes the car through a level: waiting, falling, running and drawing, to winning or losing.
class CarStateManager final : public veyra::StateMachine,
                              public kivo::IFixedTickable,
                              public kivo::IInitializable,
                              public engine::IDisposable,
                              public engine::Owner {
public:
    CarStateManager(std::vector<std::shared_ptr<ICarState>> states, kivo::ILogService& logService,
                    kivo::SignalBus& signalBus, CacheLocalData& cacheLocalData, MapController& mapController,
                    CarController& carController);

    void Initialize() override;
    /// Exits the current state.
    void Dispose() override;

    // Neither ticks a state without a car.
    void Tick() override;
    void FixedTick() override;

private:
    void OnMapSpawned(const MapSpawnedSignal& signal);

    CacheLocalData& cacheLocalData_;
    MapController& mapController_;
    CarController& carController_;

    DESCRIBE(CarStateManager,
             (veyra::StateMachine, kivo::IFixedTickable, kivo::IInitializable, engine::IDisposable))
};

struct StateManagerInstaller {
    /// With one of every discovered ICarState.
    static void RegisterStateManager(engine::ContainerBuilder& builder);
};

}  // namespace drivlo
