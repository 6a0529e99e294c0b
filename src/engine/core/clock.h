#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/lifetime.h"

namespace engine {

/// All the time there is in a run. Durations are seconds.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame slows the game down rather than making it jump.
    static constexpr double kLongestGameStep = 0.1;

    /// With `virtualStart` the wall clock starts there, in UTC, and moves only with the run.
    explicit Clock(std::optional<DateTime> virtualStart) : virtualStart_(virtualStart) {}

    /// How fast game time runs; 0 freezes it.
    float scale = 1;

    /// Frames begun so far.
    std::int64_t Frame() const { return frame_; }
    /// Time since the run began, as of this frame's start.
    double Seconds(TimeBase base = TimeBase::Game) const;
    /// This frame's duration in game time; kFixedStep during the fixed steps.
    float Delta() const { return isInFixedStep_ ? kFixedStep : delta_; }
    /// This frame's true duration, however long.
    float UnscaledDelta() const { return unscaledDelta_; }
    /// How far, 0..1, this frame lies from the last fixed step to the next.
    float FixedBlend() const { return static_cast<float>(unstepped_ / kFixedStep); }

    DateTime UtcNow() const;
    /// Local time.
    DateTime Now() const;
    bool IsVirtual() const { return virtualStart_.has_value(); }

    /// Stops game time, whatever the scale, until `holder` ends.
    void Hold(Lifetime holder) { holders_.push_back(std::move(holder)); }
    /// Lets real time, and a virtual wall clock, pass without a frame, as in a pause.
    void Skip(double seconds) { skipped_ += seconds; }

private:
    friend class Engine;

    void BeginFrame(double seconds);
    bool BeginFixedStep();

    std::optional<DateTime> virtualStart_;
    std::vector<Lifetime> holders_;
    std::int64_t frame_ = 0;
    double game_ = 0;
    double unscaled_ = 0;
    double skipped_ = 0;
    double unstepped_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    bool isInFixedStep_ = false;
};

}  // namespace engine
