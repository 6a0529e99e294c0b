#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace kivo {

struct GameVersion {
    /// "v1.0.0 - Build: 42 - 03/10/2025 12:00:00", as of when the build was configured.
    static std::string_view FullInfo();
};

/// Writes the version into the label on its object, then switches that object off.
class GameInfoComponent final : public engine::Component {
    void OnStart() override;

    DESCRIBE(GameInfoComponent, (Component))
};

}  // namespace kivo
