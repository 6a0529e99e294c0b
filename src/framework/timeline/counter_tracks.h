#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/timeline.h"

// Tracks that count a label or a slider from one value to another.

namespace kivo {

/// Where a clip's progress comes from: its time, or its authored `curve` value.
enum class TimelineCurve : std::uint8_t { Linear, Custom };
DESCRIBE_ENUM(TimelineCurve, Linear, Custom)

class CounterBehaviour : public engine::TimelineBehaviour {
public:
    TimelineCurve curveType = TimelineCurve::Linear;
    float curve = 0;

protected:
    /// Not clamped: looking `lead` seconds ahead, it passes 1 at the clip's end.
    double Progress(const engine::TimelineFrame& frame, double lead) const;

private:
    DESCRIBE(CounterBehaviour, (), curveType, curve)
};

using TextCounterEvent = engine::Event<float>;

class UITextCounterBehaviour final : public CounterBehaviour {
public:
    float startValue = 0;
    float endValue = 0;
    /// "{0}" stands for the value, to three decimals.
    std::string format;
    /// Shared with the copies made for each play.
    std::shared_ptr<TextCounterEvent> onUpdate;

    std::string GetText(float value) const;
    void ProcessFrame(const engine::TimelineFrame& frame) override;

    DESCRIBE(UITextCounterBehaviour, (CounterBehaviour), startValue, endValue, format)
};

class WorldTextCounterBehaviour final : public CounterBehaviour {
public:
    int startValue = 0;
    int endValue = 0;
    std::string format;

    void ProcessFrame(const engine::TimelineFrame& frame) override;

    DESCRIBE(WorldTextCounterBehaviour, (CounterBehaviour), startValue, endValue, format)
};

class SliderBehaviour final : public CounterBehaviour {
public:
    float startValue = 0;
    float endValue = 0;

    void SetStartValue(float value) { startValue = value; }
    void SetEndValue(float value) { endValue = value; }
    void ProcessFrame(const engine::TimelineFrame& frame) override;

    DESCRIBE(SliderBehaviour, (CounterBehaviour), startValue, endValue)
};

// The behaviours do all the work, so the plain mixer serves.
using UITextCounterMixerBehaviour = engine::TimelineMixer;
using WorldTextCounterMixerBehaviour = engine::TimelineMixer;
using SliderMixerBehaviour = engine::TimelineMixer;

using UITextCounterClip = engine::BehaviourClip<UITextCounterBehaviour>;
using WorldTextCounterClip = engine::BehaviourClip<WorldTextCounterBehaviour>;
using SliderClip = engine::BehaviourClip<SliderBehaviour>;

/// Bound to an object with a Text.
class UITextCounterTrack final : public engine::ClipTrack<UITextCounterClip, UITextCounterMixerBehaviour> {
    DESCRIBE(UITextCounterTrack, (ClipTrack))
};

/// Bound to an object with a WorldText.
class WorldTextCounterTrack final
    : public engine::ClipTrack<WorldTextCounterClip, WorldTextCounterMixerBehaviour> {
    DESCRIBE(WorldTextCounterTrack, (ClipTrack))
};

/// Bound to an object with a Slider.
class SliderTrack final : public engine::ClipTrack<SliderClip, SliderMixerBehaviour> {
    DESCRIBE(SliderTrack, (ClipTrack))
};

}  // namespace kivo
