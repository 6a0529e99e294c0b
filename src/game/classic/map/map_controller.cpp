/*
 * Swaps the level's map in the scene, one request at a time. SpawnLevel chains each request behind
 * the last. When its turn comes, it turns the level into a map number, removes the old map, loads
 * and instantiates the template and measures its lowest point; then CurrentMap is set and the
 * signal fires. Without a map, GetBottomBorder falls back to a fixed height.
 */
#include "game/classic/map/map_controller.h"

#include "engine/render/polygon.h"
#include "engine/scene/object_template.h"
#include "framework/assets/game_assets.h"
#include "framework/injection/dependency_container.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_signals.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

constexpr engine::Vec3 kMapPosition{-5, -5, 6};
constexpr float kBorderWithoutMap = -300;

}  // namespace

engine::Task<> MapController::SpawnLevel(int level) {
    lastSpawn_ = SpawnAfter(lastSpawn_, level);
    return lastSpawn_;
}

void MapController::DestroyMap() {
    // CurrentMap is emptied before anything else, so a second call finds nothing to do.
    const engine::Handle<Map> map = std::exchange(CurrentMap, nullptr);
    if (!map) return;
    // Destruction waits for the end of the frame, but the attempt is over now.
    map->EndLifetime();
    map->Object().SetActive(false);
    Destroy(map->Object());
}

int MapController::GetMapCount() {
    if (!mapCount_) mapCount_ = CountMaps();
    return *mapCount_;
}

float MapController::GetBottomBorder() const {
    return CurrentMap ? CurrentMap->BottomBound : kBorderWithoutMap;
}

std::optional<engine::MeshData> MapController::CreateMeshFromPoint(std::span<const engine::Vec2> points) {
    engine::MeshData mesh{.indices = engine::Triangulate(points)};
    if (mesh.indices.empty()) return std::nullopt;
    // Vertices follow the outline's order because the triangle indices refer to it.
    for (const engine::Vec2& point : points) mesh.vertices.push_back({.position = {point, 0}});
    return mesh;
}

engine::Task<> MapController::SpawnAfter(engine::Task<> previous, int level) {
    // Giving up the earlier task here keeps finished spawns from piling up in a chain.
    co_await std::exchange(previous, {}).Ended();
    // Read after the wait, so a queued request takes the level that is current when its turn
    // comes.
    if (level < 0) level = levelDataController_->GetCurrentLevelData()->Level;
    CurrentMap = co_await SpawnMapInternal(level);
    // The handle is empty when the number has no map; the count and the signal go ahead all the
    // same.
    ++MapSpawnedTime;
    signalBus_->Fire(MapSpawnedSignal{CurrentMap});
}

engine::Task<engine::Handle<Map>> MapController::SpawnMapInternal(int level) {
    const int number = MapNumberOfLevel(level, GetMapCount());
    DestroyMap();
    if (!IsHasMap(number)) co_return nullptr;
    const engine::Handle<Map> map = co_await SpawnMapInternal(MapKey(number));
    logger_->Log(fmt::format("Spawn map: {}", number));
    co_return map;
}

engine::Task<engine::Handle<Map>> MapController::SpawnMapInternal(std::string key) {
    DestroyMap();
    const auto original = co_await gameAssets_->LoadAssetAsync<engine::ObjectTemplate>(key);
    Map& map = diContainer_->InstantiateTemplate(original->Root(), {.position = kMapPosition})
                   .RequireComponent<Map>();
    map.MeasureBottomBound();
    co_return map;
}

}  // namespace drivlo
