#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/app/game.h"

namespace playtest {

struct PlaytestSettings {
    drivlo::GameSettings game;
    std::optional<int> level;
    std::optional<int> parkLevel;
    int framesPerSecond = 60;
    /// How far each point of a stroke may stray, as a fraction of the panel.
    float jitter = 0;
    bool drawsEveryFrame = false;
};

/// The real game on a virtual clock.
class Playtest {
public:
    explicit Playtest(const PlaytestSettings& settings);

    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false if it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Quits through the normal save, and launches again on the same data `secondsLater`.
    void Restart(double secondsLater);
    /// How long the frames since the last call took to run, in real milliseconds, as one line.
    std::string TakeTimings();
    void SaveShot(const std::filesystem::path& file);

    double FrameSeconds() const { return 1.0 / settings_.framesPerSecond; }
    /// Error and exception entries logged so far.
    int ErrorCount() const { return errorCount_; }

private:
    PlaytestSettings settings_;
    std::atomic<int> errorCount_ = 0;
    engine::ConsoleListener listener_;
    std::optional<drivlo::Game> game_;
    /// Kept from the first TakeTimings on.
    std::optional<std::vector<double>> frameMilliseconds_;
};

}  // namespace playtest
