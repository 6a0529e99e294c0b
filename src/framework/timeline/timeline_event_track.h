#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/animation/timeline.h"
#include "framework/timeline/event_method.h"

namespace kivo {

/// What a handler key was found to mean.
struct EventInvocationInfo {
    static constexpr std::array SupportedTypes{EventMethod::Parameter::Text, EventMethod::Parameter::Float,
                                               EventMethod::Parameter::Integer, EventMethod::Parameter::Bool};

    engine::Handle<engine::Component> TargetBehaviour;
    /// Null if the component has no such method.
    const EventMethod* MethodInfo = nullptr;
    std::string Key;
};

/// Calls one of the EventMethods of a component on the bound object when its clip starts to play.
class TimelineEventBehaviour final : public engine::TimelineBehaviour {
public:
    /// "Class.Method", where the class may be the component's direct base. Empty or "none" for no call.
    std::string HandlerKey;
    bool IsMethodWithParam = false;
    /// Kept for authoring tools; in a running game events are always called.
    bool InvokeEventsInEditMode = false;
    /// A text that does not read as the parameter's type gives zero or false.
    std::string ArgValue;
    engine::Handle<engine::SceneObject> TargetObject;

    void OnPlay() override;

private:
    EventInvocationInfo Resolve() const;
    void Invoke(const EventMethod& method, engine::Component& target) const;

    std::optional<EventInvocationInfo> invocationInfo_;

    DESCRIBE(TimelineEventBehaviour, (), HandlerKey, IsMethodWithParam, InvokeEventsInEditMode, ArgValue)
};

class TimelineEventClip final : public engine::BehaviourClip<TimelineEventBehaviour> {
public:
    engine::Handle<engine::SceneObject> TrackTargetObject;

    std::unique_ptr<engine::TimelineBehaviour> CreateBehaviour() const override;

    DESCRIBE(TimelineEventClip, (BehaviourClip))
};

using TimelineEventMixerBehaviour = engine::TimelineMixer;

class TimelineEventTrack final : public engine::ClipTrack<TimelineEventClip, TimelineEventMixerBehaviour> {
public:
    std::unique_ptr<engine::TimelineMixer> CreateMixer(engine::TimelinePlayer& player) override;

    DESCRIBE(TimelineEventTrack, (ClipTrack))
};

}  // namespace kivo
