#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/container/inject.h"
#include "engine/core/task.h"
#include "engine/render/mesh.h"
#include "game/classic/map/map.h"
#include "game/classic/map/map_catalog.h"

namespace kivo {
class IDependencyContainer;
class IGameAssets;
class ILogService;
class SignalBus;
}  // namespace kivo

namespace veyra {
class VeyraLevelDataController;
}

namespace drivlo {

/// Turns a level number into a map in the scene.
class MapController : public engine::Component {
public:
    static constexpr int kCurrentLevel = -1;

    engine::Handle<engine::SceneObject> grayscaleEffect;
    /// Empty while the next one loads.
    engine::Handle<Map> CurrentMap;
    /// The spawns completed since the scene was loaded.
    int MapSpawnedTime = 0;

    /// Replaces the map and fires MapSpawnedSignal; a negative level is the current one. Requests queue up,
    /// and each is carried out in full.
    virtual engine::Task<> SpawnLevel(int level);
    void DestroyMap();

    int GetMapCount();
    static bool IsHasMap(int level) { return HasMap(level); }
    /// The height below which the car is lost.
    float GetBottomBorder() const;

    bool EnableGrayscale() const { return grayscaleEffect->IsActive(); }
    void SetEnableGrayscale(bool isOn) { grayscaleEffect->SetActive(isOn); }

    /// A flat mesh that covers the outline and faces -Z; none if it cannot be covered.
    static std::optional<engine::MeshData> CreateMeshFromPoint(std::span<const engine::Vec2> points);

private:
    engine::Task<> SpawnAfter(engine::Task<> previous, int level);
    engine::Task<engine::Handle<Map>> SpawnMapInternal(int level);
    engine::Task<engine::Handle<Map>> SpawnMapInternal(std::string key);

    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<kivo::IGameAssets> gameAssets_;
    engine::Inject<kivo::ILogService> logger_;
    engine::Inject<veyra::VeyraLevelDataController> levelDataController_;
    engine::Inject<kivo::IDependencyContainer> diContainer_;

    std::optional<int> mapCount_;
    engine::Task<> lastSpawn_;

    DESCRIBE(MapController, (engine::Component), grayscaleEffect, signalBus_, gameAssets_, logger_,
             levelDataController_, diContainer_)
};

}  // namespace drivlo
