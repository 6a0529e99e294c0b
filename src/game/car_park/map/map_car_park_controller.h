#pragma once

#include <vector>

#include "engine/container/inject.h"
#include "engine/render/camera.h"

namespace kivo {
class IDependencyContainer;
class IGameAssets;
class SignalBus;
}  // namespace kivo

namespace drivlo {

class CarParkController;
class ChallengeMap;
class VeyraCarParkLevelDataController;

/// Turns a level number of the car park into a map in the scene, carved and ready to draw on.
class MapCarParkController final : public engine::Component {
public:
    static constexpr int kCurrentLevel = -1;

    engine::Handle<engine::Camera> mainCamera;
    /// Empty while the next one loads, and after one that could not be played.
    engine::Handle<ChallengeMap> CurrentMap;

    /// Replaces the map and its cars; a negative level is the current one. Requests queue up.
    engine::Task<> SpawnLevel(int indexLevel);
    void ResetMap() { SpawnLevel(kCurrentLevel); }
    void RemoveMap();
    /// Carves one circle out of the current map, and ends any stroke.
    void ClipperOnePoint(engine::Vec3 point);

    /// Evenly spaced in the XY plane, anticlockwise from +X.
    static std::vector<engine::Vec3> GetCirclePoints(engine::Vec3 center, float radius, int numPoints);

private:
    void OnCreate() override;
    engine::Task<> SpawnChallengeMap(engine::Task<> previous, int indexLevel);
    void Announce(ChallengeMap& map);
    void CarveOpenings(ChallengeMap& map);

    engine::Inject<CarParkController> carParkController_;
    engine::Inject<kivo::IGameAssets> gameAssets_;
    engine::Inject<kivo::IDependencyContainer> container_;
    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<VeyraCarParkLevelDataController> levels_;

    engine::Task<> lastSpawn_;

    DESCRIBE(MapCarParkController, (engine::Component), mainCamera, carParkController_, gameAssets_,
             container_, signalBus_, levels_)
};

/// Destroys the component's object. That waits for the end of the frame, so its work stops and it hides now.
void Retire(engine::Component& component);

}  // namespace drivlo
