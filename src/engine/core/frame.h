#pragma once

#include <functional>

namespace engine {

/// The steps of a frame, in order. FixedUpdate and Physics repeat once for each fixed step that is due.
enum class Phase {
    Input,
    Start,
    FixedUpdate,
    Physics,
    Interpolation,
    Update,
    Tweens,
    LateUpdate,
    EndOfFrame,
    Destruction,
    Drawing,
};

/// Game time follows the time scale and stops under a full-screen ad; unscaled time does neither; real time
/// also runs while the application is paused.
enum class TimeBase { Game, Unscaled, Real };

/// Something for a task to `co_await`: the first end of `phase` at which `isOver` holds.
struct [[nodiscard]] Wait {
    Phase phase = Phase::Update;
    std::function<bool()> isOver;
    /// Whether `isOver` is also asked before suspending.
    bool mayBeOverAlready = false;
};

/// `phase` of the next frame.
Wait NextFrame(Phase phase = Phase::Update);
Wait DelayFrames(int count, Phase phase = Phase::Update);
/// The next end of `phase`, which may still be in this frame.
Wait EndOf(Phase phase);
/// Lasts at least until the next frame.
Wait Delay(double seconds, TimeBase base = TimeBase::Game);
/// Asks now and then once a frame. An exception from `condition` is thrown in the waiting task.
Wait WaitUntil(std::function<bool()> condition);

}  // namespace engine
