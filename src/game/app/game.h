#pragma once

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace drivlo {

struct GameSettings {
    std::filesystem::path dataFolder;
    /// In pixels.
    glm::ivec2 viewSize{540, 960};
    /// The link that started the game, if one did.
    std::string deepLink;
    /// Content that lies over the shipped content, if any.
    std::filesystem::path extraAssets;
    engine::EngineSettings engine;
};

/// One run of the whole game, the same for a player, the playtest tool and a test. Drawing it is up to them.
class Game {
public:
    /// Throws Error, with a sentence for the player, if the data folder cannot be had.
    explicit Game(const GameSettings& settings);
    /// Quits through the normal save.
    ~Game();

    /// Lets `seconds` pass: as one frame, or with none while the device is paused.
    void Advance(double seconds);

private:
    engine::Engine engine_;
};

}  // namespace drivlo
