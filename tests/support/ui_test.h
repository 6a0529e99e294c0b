#pragma once

#include <string_view>

#include "support/engine_test.h"

namespace test {

/// An engine with a finger. Everything goes through the real input and hit test; positions are screen pixels
/// from the bottom left.
class UiTest : public EngineTest {
protected:
    /// Makes an object from the text of a template, under a canvas of its own, and lays it out.
    static engine::SceneObject& SpawnOnCanvas(std::string_view json);

    /// Whether a tap on the object of that name would reach it now.
    static bool IsUsable(std::string_view name);
    /// Waits up to ten seconds for the object to be usable, and taps its centre. Throws if it never is.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 position);
    /// Presses, moves in a straight line for `seconds`, and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
};

}  // namespace test
