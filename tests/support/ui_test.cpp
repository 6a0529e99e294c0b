/*
 * Plays a finger against the running engine. Tap waits for its target and passes the centre to
 * TapAt, which is a Drag that goes nowhere. A gesture is thus a press, perhaps some moves, and a
 * release, each followed by a frame in which the engine can react.
 */
#include "support/ui_test.h"

#include "engine/core/errors.h"
#include "engine/device/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface.h"

namespace test {

using engine::EventSystem;
using engine::Input;
using engine::System;

engine::SceneObject& UiTest::SpawnOnCanvas(std::string_view json) {
    engine::Transform& canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}})").GetTransform();
    engine::SceneObject& object = Spawn(json, &canvas);
    engine::RebuildLayout(canvas);
    return object;
}

bool UiTest::IsUsable(std::string_view name) {
    return System<EventSystem>().FindUsable(name) != nullptr;
}

void UiTest::Tap(std::string_view name) {
    if (!RunUntil([&] { return IsUsable(name); }, 10))
        throw engine::NotFoundError("{} cannot be tapped", name);
    // Looked up after the wait, since the object may have appeared or moved meanwhile.
    TapAt(engine::RectOf(*System<EventSystem>().FindUsable(name)).ScreenCenter());
}

void UiTest::TapAt(engine::Vec2 position) {
    Drag(position, position, 0);
}

void UiTest::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    System<Input>().Press(from);
    RunFrames();
    // Rounded up, so a short drag still moves at least once. The default 0.25 seconds at 60 frames
    // per second gives 15 steps, the last exactly at `to`; zero seconds gives none.
    const auto steps = static_cast<int>(std::ceil(seconds * framesPerSecond));
    for (int step = 1; step <= steps; ++step) {
        System<Input>().Move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
    System<Input>().Release(to);
    RunFrames();
}

}  // namespace test
