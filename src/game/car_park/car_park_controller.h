#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "framework/signals/subscription_bag.h"

namespace kivo {
class IAudioService;
class IScreenManager;
}  // namespace kivo

namespace veyra {
class VeyraVibrationService;
}

namespace drivlo {

struct CacheLocalData;
class CarPark;
class ChallengeMap;
struct FinishDrawMultiLineSignal;
struct MapCarParkSpawnedSignal;
class VeyraCarParkLevelDataController;
class VfxController;

/// Runs the cars of the current map. Each drawing sends them all off from their starts together; the level is
/// won when all have parked, and starts again when all have crashed. What it has put off ends with the map.
class CarParkController final : public kivo::IInitializable,
                                public engine::IDisposable,
                                public engine::Owner {
public:
    using Cars = std::vector<engine::Handle<CarPark>>;

    CarParkController(kivo::IDependencyContainer& container, kivo::SignalBus& signalBus,
                      kivo::IScreenManager& screenManager, kivo::IAudioService& audioService,
                      VeyraCarParkLevelDataController& levels, VfxController& vfxController,
                      CacheLocalData& cacheLocalData, veyra::VeyraVibrationService& vibrationService);

    /// Set by the loader before it announces the map.
    engine::Handle<drivlo::ChallengeMap> ChallengeMap;

    void Initialize() override;
    void Dispose() override;

    /// Car i belongs to the map's pair i.
    const Cars& ListCurrentsCar() const { return listCurrentCar_; }
    void RemoveCars();
    /// There are cars, and the level has been neither won nor given up.
    bool IsPlaying() const { return isPlaying_; }
    /// No car is moving.
    bool ReadyMove() const;
    bool IsOnOwnSpot(const CarPark& car) const;

    /// Sends off every car that has a path.
    void MovingCar();
    /// Puts the coins back, and ends when the cars are at their starts.
    engine::Task<> ResetPositionCar();
    void ResetCoin();
    void ResetCarPark();

    void CheckWinCondition();
    /// True if all have crashed; the restart is then under way.
    bool ResetIfAllCarHadStateLose();
    void CarBroken(CarPark& car);
    /// Unless a car is still moving.
    void StopSound();

    // The pulses that mark the starts and the spots.
    void PlayVfxStart(bool loop);
    void PlayVfxEnd(bool loop);
    void StopVfxStart() { vfxSequenceStart_.Kill(); }
    void StopVfxEnd() { vfxSequenceEnd_.Kill(); }

private:
    void OnMapSpawned(const MapCarParkSpawnedSignal& signal);
    void CreateCurrenCar();
    CarPark& CreateCar(engine::Vec3 position, engine::Quat rotation);
    void OnFinishDrawLine(const FinishDrawMultiLineSignal& signal);
    void OnFinishMove(CarPark& car);

    template <class State>
    bool AreAllIn() const;
    engine::Task<> Win(engine::Lifetime map);
    engine::Task<> Explode(engine::Lifetime map, engine::Vec3 position);
    engine::Tween Pulse(std::vector<engine::Handle<engine::ParticleSystem>> effects, bool loop);

    kivo::IDependencyContainer& container_;
    kivo::SignalBus& signalBus_;
    kivo::IScreenManager& screenManager_;
    kivo::IAudioService& audioService_;
    VeyraCarParkLevelDataController& levels_;
    VfxController& vfxController_;
    CacheLocalData& cacheLocalData_;
    veyra::VeyraVibrationService& vibrationService_;
    kivo::SubscriptionBag subscriptions_;

    Cars listCurrentCar_;
    // The cars' start poses.
    std::vector<engine::Vec3> listPos_;
    std::vector<engine::Quat> listQuaternions_;
    engine::Tween vfxSequenceStart_;
    engine::Tween vfxSequenceEnd_;
    bool isPlaying_ = false;

    DESCRIBE(CarParkController, (kivo::IInitializable, engine::IDisposable))
};

}  // namespace drivlo
