/*
 * Drives the real game for the level tests: it installs a map, launches with a chosen data folder,
 * taps through the menu, and turns strokes into pointer input. UseMap must come before the spawn
 * that is to use its map.
 */
#include "level_test.h"

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"
#include "game/app/start_game.h"
#include "game/classic/map/map_controller.h"

namespace drivlo {

using engine::System;
using engine::Vec2;

constexpr double kLandingSeconds = 2;

// The pieces go between the brackets of a JSON list, so they must be separated by commas. Doubled
// braces are literal ones for fmt.
void LevelTest::UseMap(std::string_view pieces) {
    AddAsset("Map_1.json",
             fmt::format(R"({{"include": "MapBase", "with": {{"finish": [44, 0, 0]}}, "children": [{}]}})",
                         pieces));
}

void LevelTest::Launch(bool isNewPlayer) {
    RestartEngine();
    outcomes.clear();
    // A new number means an empty data folder, and the same number brings back the player's
    // progress.
    if (isNewPlayer) ++players_;
    System<engine::Device>().OpenDataFolder(dataFolders_.Path() / std::to_string(players_));
    StartGame();
}

void LevelTest::StartLevel() {
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsUsable("TaptoplayButton"); }));
    RunFor(kLandingSeconds);
    Tap("TaptoplayButton");
    // Subscribing comes after the launch, because the restart leaves no earlier subscription to
    // rely on.
    Get<kivo::SignalBus>().Subscribe<LevelEndSignal>(
        {this, [this](const LevelEndSignal& signal) { outcomes.push_back(signal.IsSuccess); }});
}

void LevelTest::Draw(const Stroke& stroke, bool releases) {
    constexpr float kStride = 8;
    ASSERT_TRUE(RunUntil([] { return IsUsable("DrawPanel"); }));
    const engine::Rect panel = RectOf(*System<engine::EventSystem>().FindUsable("DrawPanel")).WorldRect();
    const auto pixelAt = [&](Vec2 point) {
        return engine::Vec3(engine::InterfaceToScreen(panel.min + point * panel.Size()), 0);
    };
    RunFor(1);
    auto& input = System<engine::Input>();
    engine::Vec3 finger = pixelAt(stroke.front());
    input.Press(finger);
    for (const Vec2& point : stroke) {
        // The loop ends because the last step lands exactly on the target: 20 pixels take moves of
        // 8, 8 and 4. A stroke of one point makes no move.
        while (finger != pixelAt(point))
            input.Move(finger = engine::MoveTowards(finger, pixelAt(point), kStride));
    }
    if (releases) input.Release(finger);
    RunFrames();
}

void LevelTest::Replay() {
    Await(Get<MapController>().SpawnLevel(MapController::kCurrentLevel));
}

engine::Vec3 LevelTest::Head() {
    // Measured from the start point, so results do not depend on where the map stands.
    return TheCar().Head().Position() - Get<MapController>().CurrentMap->startPoint->Position();
}

}  // namespace drivlo
