#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace engine {

struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Back, Text, Backspace, Enter };

    Kind kind = Kind::Move;
    /// Pixels from the bottom left of the game view; for Press, Move, Release and Wheel.
    Vec2 position;
    /// 0 is the pointer (the mouse, or the first finger down); further fingers count up from 1.
    int finger = 0;
    /// Notches, positive away from the player; for Wheel.
    Vec2 scroll;
    /// UTF-8; for Text.
    std::string text;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    Vec2 position;
    /// How far it moved during this frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player did since the last frame. Reach it with `System<Input>()`.
class Input final : public Owner {
public:
    Input();

    /// Queues an event for the next frame. The window, the playtest tool and tests all come in here.
    void Push(InputEvent event);
    void Press(Vec2 position) { Push({.kind = InputEvent::Kind::Press, .position = position}); }
    void Move(Vec2 position) { Push({.kind = InputEvent::Kind::Move, .position = position}); }
    void Release(Vec2 position) { Push({.kind = InputEvent::Kind::Release, .position = position}); }

    /// This frame's events, in the order they happened. A finger's presses and releases always alternate.
    const std::vector<InputEvent>& Events() const { return events_; }
    /// The fingers that are down or were lifted this frame, oldest first. A held mouse button is one.
    const std::vector<Touch>& Touches() const { return touches_; }

    Vec2 PointerPosition() const { return pointerPosition_; }
    bool IsPointerHeld() const;
    /// A quick tap can make both of these true in one frame.
    bool WasPointerPressed() const { return Happened(InputEvent::Kind::Press); }
    bool WasPointerReleased() const { return Happened(InputEvent::Kind::Release); }
    bool WasBackPressed() const { return Happened(InputEvent::Kind::Back); }

private:
    void BeginFrame();
    bool Happened(InputEvent::Kind kind) const;
    /// False for an event that contradicts the fingers' state.
    bool Apply(const InputEvent& event);

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_;
};

}  // namespace engine
