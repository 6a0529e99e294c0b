/*
 * Runs the game in fixed steps of virtual time. Waiting of every kind comes down to WaitUntil
 * calling RunFrame, so conditions are looked at only between frames. A save to start from must be
 * on disk before the game is created, and Restart replaces the game while the settings, error
 * count and timings live on.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "engine/core/errors.h"
#include "engine/device/data_folder.h"
#include "engine/device/preferences.h"
#include "engine/render/renderer.h"

namespace playtest {
namespace {

void WriteSave(const PlaytestSettings& settings) {
    const engine::DataFolder folder(settings.game.dataFolder);
    engine::Preferences save;
    save.Open(folder.Path() / "preferences.db");
    // The home screen lets nobody into the car park before this level of the main mode.
    constexpr int kCarParkOpens = 4;
    // The car park level alone also needs a main level, or the home screen would keep it shut.
    // With only parkLevel 7, the main level is saved as 4; a level that was given is kept as it
    // is.
    if (settings.level || settings.parkLevel) {
        save.SetString("LD-VeyraUserLevelData",
                       fmt::format(R"({{"CurrentLevel":{0},"ModeToCurrentLevel":{{"classic":{0}}}}})",
                                   settings.level.value_or(kCarParkOpens)));
    }
    if (settings.parkLevel) {
        save.SetString("LD-VeyraCarParkLevelData",
                       fmt::format(R"({{"CurrentLevel":{}}})", *settings.parkLevel));
    }
    if (!save.Flush()) throw engine::Error("Cannot write the save to start from.");
}

}  // namespace

Playtest::Playtest(const PlaytestSettings& settings)
    : settings_(settings), listener_([this](engine::Severity severity, std::string_view) {
          if (severity >= engine::Severity::Error) ++errorCount_;
      }) {
    // The listener is already in place here, so errors logged while the game launches are counted.
    if (settings.level || settings.parkLevel) WriteSave(settings);
    game_.emplace(settings.game);
}

void Playtest::RunFrame() {
    // Real time is measured around a virtual step, and includes the drawing when that is on.
    const auto start = std::chrono::steady_clock::now();
    game_->Advance(FrameSeconds());
    if (settings_.drawsEveryFrame) {
        engine::System<engine::Renderer>().DrawFrame();
        engine::Renderer::Finish();
    }
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (frameMilliseconds_) frameMilliseconds_->push_back(taken.count());
}

void Playtest::Restart(double secondsLater) {
    // Has to be read before emplace, which destroys the old game before it builds the new one.
    settings_.game.engine.virtualStart =
        engine::Time().UtcNow() + engine::TimeSpan::FromSeconds(secondsLater);
    game_.emplace(settings_.game);
}

std::string Playtest::TakeTimings() {
    // Leaves an empty list behind, which is what turns recording on: the first call reports no
    // frames, and later calls report those since the previous one.
    std::vector<double> frames =
        std::exchange(frameMilliseconds_, std::vector<double>()).value_or(std::vector<double>());
    if (frames.empty()) return "timing frames=0";
    std::ranges::sort(frames);
    const double mean =
        std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    // The index stays below the size: 200 frames give 198, the second slowest, and a single frame
    // gives 0.
    return fmt::format("timing frames={} mean={:.3f} p99={:.3f} max={:.3f}", frames.size(), mean,
                       frames[frames.size() * 99 / 100], frames.back());
}

void Playtest::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last. At 60 frames a second,
    // 0.1 s allows 6 frames and 7 tests; 0 s means one test and no frame.
    for (auto frames = std::llround(seconds / FrameSeconds()); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Playtest::SaveShot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    engine::System<engine::Renderer>().Capture().SavePng(file);
}

}  // namespace playtest
