#pragma once

#include <map>
#include <string>

#include "engine/animation/timeline.h"

// Tracks that steer time: the game's, or their own timeline's. None is bound to an object.

namespace kivo {

/// Sets the game's time scale while its clip plays, and to 1 afterwards.
class TimeScaleBehaviour final : public engine::TimelineBehaviour {
public:
    float timeScale = 0;

    void ProcessFrame(const engine::TimelineFrame& frame) override;
    void OnPause() override;

    DESCRIBE(TimeScaleBehaviour, (), timeScale)
};

using TimeScaleClip = engine::BehaviourClip<TimeScaleBehaviour>;
using TimeScaleMixerBehaviour = engine::TimelineMixer;

class TimeScaleTrack final : public engine::ClipTrack<TimeScaleClip, TimeScaleMixerBehaviour> {
    DESCRIBE(TimeScaleTrack, (ClipTrack))
};

/// Does nothing: a marker clip only gives a name to its start time.
class MarkerBehaviour final : public engine::TimelineBehaviour {
    DESCRIBE(MarkerBehaviour, ())
};

using MarkerClip = engine::BehaviourClip<MarkerBehaviour>;
using MarkerMixerBehaviour = engine::TimelineMixer;

class MarkerTrack final : public engine::ClipTrack<MarkerClip, MarkerMixerBehaviour> {
    DESCRIBE(MarkerTrack, (ClipTrack))
};

class TimeMachineBehaviour final : public engine::TimelineBehaviour {
public:
    /// `Pause` only marks its clip as executed.
    enum class TimeMachineAction { Marker, JumpToTime, JumpToMarker, Pause };
    DESCRIBE_NESTED_ENUM(TimeMachineAction, Marker, JumpToTime, JumpToMarker, Pause)
    enum class Condition { Always, Never };
    DESCRIBE_NESTED_ENUM(Condition, Always, Never)

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0;
    bool clipExecuted = false;

    bool ConditionMet() const { return condition == Condition::Always; }

    DESCRIBE(TimeMachineBehaviour, (), clipExecuted)
};

/// Its own members, not those of its template, say what it does.
class TimeMachineClip final : public engine::BehaviourClip<TimeMachineBehaviour> {
public:
    TimeMachineBehaviour::TimeMachineAction action = TimeMachineBehaviour::TimeMachineAction::Marker;
    TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0;

    std::unique_ptr<engine::TimelineBehaviour> CreateBehaviour() const override;

    DESCRIBE(TimeMachineClip, (BehaviourClip), action, condition, markerToJumpTo, markerLabel, timeToJumpTo)
};

class TimeMachineMixerBehaviour final : public engine::TimelineMixer {
public:
    /// The start of the first marker clip of each label.
    std::map<std::string, double> markerClips;
    engine::Handle<engine::TimelinePlayer> director;

    void ProcessFrame(const engine::TimelineFrame& frame, std::span<Input> inputs) override;

private:
    double StartOfMarker(const std::string& label) const;
};

/// Jumps within its timeline, every time that a jump clip is reached.
class TimeMachineTrack final : public engine::ClipTrack<TimeMachineClip, TimeMachineMixerBehaviour> {
public:
    /// Also renames each clip after what it does.
    std::unique_ptr<engine::TimelineMixer> CreateMixer(engine::TimelinePlayer& player) override;

    DESCRIBE(TimeMachineTrack, (ClipTrack))
};

}  // namespace kivo
