#pragma once

#include <vector>

#include "engine/container/inject.h"
#include "game/car_park/map/start_and_end_position.h"
#include "game/classic/map/map.h"

namespace drivlo {

class CarParkController;
class DrawLineCarPark;
class RuntimeCircleClipper;

namespace car_park {
class FinishPoint;
}

/// The root of a level of the car park.
class ChallengeMap final : public Map {
public:
    /// One for each car. If none is given, all that the map holds.
    std::vector<engine::Handle<StartAndEndPosition>> listPosition;
    engine::Handle<RuntimeCircleClipper> runtimeCircleClipper;
    engine::Handle<DrawLineCarPark> drawLineCarPark;
    /// Where the terrain is open from the start. If none is given, at every object tagged "Item".
    std::vector<engine::Handle<engine::Transform>> listItems;
    /// Spot i is car i's.
    std::vector<engine::Handle<car_park::FinishPoint>> listPointEnd;

    /// Fills `listPointEnd`. False, with an error in the log, for a map that cannot be played.
    bool LinkParkingSpots();
    /// Gives each pair, and the car made for it, its colour.
    void Init();

    std::vector<engine::Vec3> ListPositionStart() const;
    std::vector<engine::Quat> ListQuaternion() const {
        return std::vector<engine::Quat>(listPosition.size());
    }
    std::vector<engine::Handle<engine::ParticleSystem>> ListVfxStart() const;
    std::vector<engine::Handle<engine::ParticleSystem>> ListVfxEnd() const;
    bool IsChallengeMap() const override { return true; }

private:
    void OnCreate() override;

    engine::Inject<CarParkController> carParkController_;

    DESCRIBE(ChallengeMap, (Map), listPosition, runtimeCircleClipper, drawLineCarPark, listItems,
             carParkController_)
};

}  // namespace drivlo
