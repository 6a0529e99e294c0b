/*
 * Builds waits for tasks to await: a phase plus a condition that Engine::Run asks at that phase.
 * Frame numbers and end times are fixed when the wait is made.
 */
#include "engine/core/frame.h"

#include <utility>

#include "engine/core/engine.h"

namespace engine {

Wait NextFrame(Phase phase) {
    return DelayFrames(1, phase);
}

Wait DelayFrames(int count, Phase phase) {
    // Made in frame 10 with a count of 2, it is over from frame 12.
    return {phase, [frame = Time().Frame() + count] { return Time().Frame() >= frame; }};
}

Wait EndOf(Phase phase) {
    return {phase, [] { return true; }};
}

Wait Delay(double seconds, TimeBase base) {
    // Sixty sixtieths must make a second, whatever the rounding.
    constexpr double kSlack = 1e-6;
    return {Phase::Update, [base, frame = Time().Frame(), end = Time().Seconds(base) + seconds - kSlack] {
                return Time().Frame() > frame && Time().Seconds(base) >= end;
            }};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Phase::Update, std::move(condition), true};
}

}  // namespace engine
