#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace kivo {
class IGameAssets;
}

namespace veyra {

/// Pops words of praise and combo marks up in the scene.
class VeyraVFXSpawnService final : public engine::Owner {
public:
    explicit VeyraVFXSpawnService(kivo::IGameAssets& gameAssets) : gameAssets_(gameAssets) {}

    /// Shows one of the templates, at random, somewhere just above the target for two seconds.
    engine::Task<> SpawnVFX(engine::Handle<engine::Transform> target, std::vector<std::string> listVFXKey,
                            bool randomRotate = true, bool isFloat = true);
    void SpawnEncourageVFX(engine::Handle<engine::Transform> target) { SpawnVFX(target, ListEncourageVFX); }
    void SpawnComboVFX(engine::Handle<engine::Transform> target) { SpawnVFX(target, ListComboVFX); }

    std::vector<std::string> ListEncourageVFX{"amazing", "perfect", "toohot", "youregood"};
    std::vector<std::string> ListComboVFX{"x2", "x3", "x4"};

private:
    kivo::IGameAssets& gameAssets_;

    DESCRIBE(VeyraVFXSpawnService, ())
};

}  // namespace veyra
