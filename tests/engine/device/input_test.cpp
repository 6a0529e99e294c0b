/*
 * Shows how input events are queued between frames and take effect in Engine::Step. Each test
 * queues presses, moves and releases, steps the engine, and then reads the pointer and the touches
 * of that frame.
 */
#include "engine/device/input.h"

#include <gmock/gmock.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

TEST(Input, ATapWithinOneFrameIsNotLost) {
    Engine engine;
    auto& input = System<Input>();
    input.Press({1, 2});
    input.Release({3, 4});
    EXPECT_FALSE(input.WasPointerPressed());

    engine.Step(0.01);
    // Both flags are set though the pointer is no longer held, so they must come from the events;
    // comparing the held state before and after would miss the tap.
    EXPECT_TRUE(input.WasPointerPressed() && input.WasPointerReleased());
    EXPECT_FALSE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));

    engine.Step(0.01);
    // The flags and lists describe one frame, so a step without input empties them.
    EXPECT_TRUE(input.Events().empty() && input.Touches().empty());
}

TEST(Input, PressesAndReleasesAlternate) {
    Engine engine;
    auto& input = System<Input>();
    input.Release({});
    input.Press({});
    input.Press({});
    engine.Step(0.01);
    // The release without a press and the second press are dropped, which leaves one event of
    // three.
    EXPECT_EQ(input.Events().size(), 1U);
    EXPECT_TRUE(input.IsPointerHeld());
}

TEST(Input, ASecondFingerLeavesThePointerAlone) {
    Engine engine;
    auto& input = System<Input>();
    input.Press({1, 1});
    engine.Step(0.01);
    input.Move({4, 5});
    // This finger presses and releases in one frame. It counts as a touch but must not move or
    // release the pointer, which follows the first finger.
    input.Push({.kind = InputEvent::Kind::Press, .position = {9, 9}, .finger = 1});
    input.Push({.kind = InputEvent::Kind::Release, .position = {9, 9}, .finger = 1});
    engine.Step(0.01);

    EXPECT_FALSE(input.WasPointerPressed() || input.WasPointerReleased());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(4, 5));
    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // From (1, 1) to (4, 5).
    EXPECT_EQ(input.Touches()[0].delta, Vec2(3, 4));
}

}  // namespace
}  // namespace engine
