/*
 * Loads, announces and carves the map for a level, one request at a time. Each spawn waits for the
 * one before it, removes the current map, then loads and checks the new one. Listeners are told of
 * the map before its colours are set and its openings cut.
 */
#include "game/car_park/map/map_car_park_controller.h"

#include <numbers>

#include "engine/scene/object_template.h"
#include "framework/assets/game_assets.h"
#include "framework/injection/dependency_container.h"
#include "game/app/game_signals.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/drawing/draw_line_car_park.h"
#include "game/car_park/map/challenge_map.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/car_park/terrain/circle_clippers.h"
#include "game/classic/map/map_catalog.h"

namespace drivlo {

engine::Task<> MapCarParkController::SpawnLevel(int indexLevel) {
    // Each spawn receives the task before it and becomes the one the next must wait for, so two
    // quick requests never build maps side by side.
    lastSpawn_ = SpawnChallengeMap(lastSpawn_, indexLevel);
    return lastSpawn_;
}

void MapCarParkController::RemoveMap() {
    signalBus_->Fire<ClearLineSignal>();
    // CurrentMap is emptied before the map is retired, so nothing finds a map on its way out
    // through it.
    if (const auto map = std::exchange(CurrentMap, nullptr)) Retire(*map);
    carParkController_->RemoveCars();
}

void MapCarParkController::ClipperOnePoint(engine::Vec3 point) {
    // Call this only while there is a current map, as the handle is used unchecked.
    CurrentMap->runtimeCircleClipper->Clipper(point);
    CurrentMap->runtimeCircleClipper->FinishClip();
}

std::vector<engine::Vec3> MapCarParkController::GetCirclePoints(engine::Vec3 center, float radius,
                                                                int numPoints) {
    std::vector<engine::Vec3> points;
    for (int i = 0; i < numPoints; ++i) {
        // Dividing by numPoints leaves out the full turn, so the first point is not repeated: 15
        // points lie 24 degrees apart, from 0 to 336. With zero points the list is empty.
        const float angle = 2 * std::numbers::pi_v<float> * i / numPoints;
        points.push_back(center + radius * engine::Vec3(std::cos(angle), std::sin(angle), 0));
    }
    return points;
}

void MapCarParkController::OnCreate() {
    signalBus_->Subscribe<ResetLevelCarParkSignal>({this, &MapCarParkController::ResetMap});
}

engine::Task<> MapCarParkController::SpawnChallengeMap(engine::Task<> previous, int indexLevel) {
    // Moving the task out keeps this coroutine from holding on to the whole chain of earlier
    // spawns.
    co_await std::exchange(previous, {}).Ended();
    if (CurrentMap) RemoveMap();
    // Read after the wait, so a queued request for the current level gets the level as it stands
    // when its turn comes.
    const int level = indexLevel < 0 ? levels_->CurrentLevel() : indexLevel;
    const int number = MapNumberOfLevel(level, static_cast<int>(levels_->GetAllLevels().size()));
    const auto original =
        co_await gameAssets_->LoadAssetAsync<engine::ObjectTemplate>(fmt::format("ChallengeMap_{}", number));

    auto& map = container_->InstantiateTemplate(original->Root()).RequireComponent<ChallengeMap>();
    // A map that fails the check is retired before it becomes CurrentMap, which then stays empty.
    if (!map.LinkParkingSpots()) co_return Retire(map);
    CurrentMap = carParkController_->ChallengeMap = map;
    map.runtimeCircleClipper->CreateMap();
    map.runtimeCircleClipper->Init(*mainCamera);
    map.drawLineCarPark->mainCamera = mainCamera;
    // Comes before Init, which looks up a car for every pair; no car is made here, so listeners
    // must have made them by then.
    Announce(map);
    map.Init();
    CarveOpenings(map);
}

void MapCarParkController::Announce(ChallengeMap& map) {
    signalBus_->Fire(MapCarParkSpawnedSignal{map.ListPositionStart(), map.ListQuaternion()});
    DrawLineCarParkSignal context{map.drawLineCarPark, {}, map.runtimeCircleClipper};
    for (const auto& pair : map.listPosition) {
        context.ListStartAndEndPositions.emplace_back(pair->startPoint, pair->endPoint);
    }
    signalBus_->Fire(context);
}

void MapCarParkController::CarveOpenings(ChallengeMap& map) {
    constexpr float kRingRadius = 0.5f;
    constexpr int kRingPoints = 15;
    for (const auto& pair : map.listPosition) {
        for (const auto& place : {pair->startPoint, pair->endPoint}) {
            // Fifteen overlapping places around each start and end, so 30 circles for every pair.
            for (const auto& point : GetCirclePoints(place->Position(), kRingRadius, kRingPoints))
                ClipperOnePoint(point);
        }
    }
    for (const auto& item : map.listItems) ClipperOnePoint(item->Position());
    // Called once, after all the circles have been clipped.
    map.runtimeCircleClipper->Cut();
}

void Retire(engine::Component& component) {
    component.EndLifetime();
    component.Object().SetActive(false);
    Destroy(component.Object());
}

}  // namespace drivlo
