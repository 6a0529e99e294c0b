/*
 * Picks weighted random gestures and carries them out through Finger until the time is up, and
 * throws if the screen offers nothing to press for too long. Choices come from the finger's own
 * random source, held by reference, so strokes with jitter and monkey runs draw from one sequence.
 */
#include "playtest/monkey.h"

#include "engine/core/errors.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "playtest/finger.h"
#include "playtest/playtest.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using engine::Rect;
using engine::System;
using engine::Vec2;

/// Locked input, or a screen without a way on, shows as nothing to press for this many seconds.
constexpr double kLongestWait = 30;

class Monkey {
public:
    Monkey(Playtest& playtest, Finger& finger)
        : playtest_(playtest), finger_(finger), random_(finger.random) {}

    // Each chance applies only to what the branches above left over. With a panel, 70% of acts
    // scribble on it and about 22% are taps; without one, 4% pause, 3.8% go back, 18.4% scribble
    // anywhere and about 74% tap.
    void Act() {
        const std::optional<Rect> panel = DrawPanel();
        if (panel && Chance(0.7f)) {
            Scribble(*panel);
        } else if (Chance(0.04f)) {
            Pause();
        } else if (Chance(0.04f)) {
            finger_.Back();
        } else if (Chance(0.2f)) {
            Scribble(WholeView());
        } else {
            Tap();
        }
        playtest_.Wait(random_.Range(0.f, Chance(0.2f) ? 3.f : 0.4f));
    }

private:
    static Rect WholeView() { return {{}, System<engine::Display>().Size()}; }

    bool Chance(float probability) { return random_.Value() < probability; }
    Vec2 PointIn(const Rect& area) { return area.min + area.Size() * Vec2{random_.Value(), random_.Value()}; }

    void Tap() {
        const std::vector<Vec2> targets = AllTargets();
        const bool isAimed = !targets.empty() && Chance(0.85f);
        // Relies on the integer Range leaving out its upper bound: with three targets the index
        // must be 0, 1 or 2.
        const Vec2 pixel =
            isAimed ? targets[random_.Range(0, static_cast<int>(targets.size()))] : PointIn(WholeView());
        finger_.TapAt(pixel);
        // Repeats the pixel, not the target, so it may hit whatever the first tap brought up
        // there.
        if (Chance(0.2f)) finger_.TapAt(pixel);
    }

    void Scribble(const Rect& area) {
        // DragThrough reads the first point unchecked, so the list must never be empty.
        std::vector<Vec2> pixels(random_.Range(2, 6));
        for (Vec2& pixel : pixels) pixel = PointIn(area);
        // Most players draw from left to right, and only such strokes get the car anywhere.
        if (Chance(0.7f)) std::ranges::sort(pixels, {}, [](Vec2 pixel) { return pixel.x; });
        finger_.DragThrough(pixels);
    }

    void Pause() {
        System<engine::Device>().SetPaused(true);
        playtest_.Wait(random_.Range(0.f, 3.f));
        System<engine::Device>().SetPaused(false);
    }

    Playtest& playtest_;
    Finger& finger_;
    engine::Random& random_;
};

}  // namespace

void RunMonkey(Playtest& playtest, Finger& finger, double seconds) {
    // A script may have paused the game before it called the monkey.
    System<engine::Device>().SetPaused(false);
    const auto now = [] { return engine::Time().Seconds(engine::TimeBase::Real); };
    Monkey monkey(playtest, finger);
    double lastWayOn = now();
    for (const double end = now() + seconds; now() < end;) {
        monkey.Act();
        if (!AllTargets().empty()) lastWayOn = now();
        // Measured from the last act that left a target. If that was at 12 s, the first act to
        // finish after 42 s throws.
        if (now() - lastWayOn > kLongestWait)
            throw engine::Error("There has been nothing to press for {} s", kLongestWait);
    }
}

}  // namespace playtest
