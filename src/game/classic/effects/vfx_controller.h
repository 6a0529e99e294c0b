#pragma once

#include <optional>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace kivo {
class ObjectPoolManager;
}

namespace drivlo {

/// Plays pooled effects: templates with a particle system at their root that stops by itself.
class VfxController final : public engine::Owner {
public:
    explicit VfxController(kivo::ObjectPoolManager& pools) : pools_(pools) {}

    /// Ends when the effect is back in its pool. A zero scale keeps the effect's own.
    engine::Task<> SpawnVfxAsync(std::string key, engine::Vec3 position, engine::Vec3 scale = {},
                                 std::optional<engine::Quat> rotation = {});
    void SpawnVfx(std::string key, engine::Vec3 position, engine::Vec3 scale = {},
                  std::optional<engine::Quat> rotation = {}) {
        SpawnVfxAsync(std::move(key), position, scale, rotation);
    }

private:
    kivo::ObjectPoolManager& pools_;

    DESCRIBE(VfxController, ())
};

}  // namespace drivlo
