#include "engine/device/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Input, ATapWithinOneFrameIsNotLost) {
    Input input;
    input.Press({1, 2});
    input.Release({3, 4});
    EXPECT_FALSE(input.WasPointerPressed());

    input.BeginFrame();
    EXPECT_TRUE(input.WasPointerPressed() && input.WasPointerReleased());
    EXPECT_FALSE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));

    input.BeginFrame();
    EXPECT_TRUE(input.Events().empty() && input.Touches().empty());
}

TEST(Input, PressesAndReleasesAlternate) {
    Input input;
    input.Release({});
    input.Press({});
    input.Press({});
    input.BeginFrame();
    EXPECT_EQ(input.Events().size(), 1U);
    EXPECT_TRUE(input.IsPointerHeld());
}

TEST(Input, ASecondFingerLeavesThePointerAlone) {
    Input input;
    input.Press({1, 1});
    input.BeginFrame();
    input.Move({4, 5});
    input.Push({.kind = InputEvent::Kind::Press, .position = {9, 9}, .finger = 1});
    input.Push({.kind = InputEvent::Kind::Release, .position = {9, 9}, .finger = 1});
    input.BeginFrame();

    EXPECT_FALSE(input.WasPointerPressed() || input.WasPointerReleased());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(4, 5));
    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].delta, Vec2(3, 4));
}

}  // namespace
}  // namespace engine
