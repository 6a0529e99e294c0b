#include "playtest/playtest.h"

#include <cmath>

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
    if (settings.level) {
        save.SetString(
            "LD-VeyraUserLevelData",
            fmt::format(R"({{"CurrentLevel":{0},"ModeToCurrentLevel":{{"classic":{0}}}}})", *settings.level));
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
    if (settings.level || settings.parkLevel) WriteSave(settings);
    game_.emplace(settings.game);
}

void Playtest::RunFrame() {
    game_->Advance(FrameSeconds());
    if (!settings_.drawsEveryFrame) return;
    engine::System<engine::Renderer>().DrawFrame();
    engine::Renderer::Finish();
}

void Playtest::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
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
