/*
 * Calls a component's method, chosen by a "Class.Method" key, when a timeline clip starts. The
 * track puts its bound object on each clip, the clip passes it on to the behaviour it creates, and
 * the behaviour looks up component and method at its first play. The result is kept with its key,
 * so later plays go straight to the call until the key changes.
 */
#include "framework/timeline/timeline_event_track.h"

#include <algorithm>

#include "engine/animation/timeline_player.h"
#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/core/type.h"

namespace kivo {
namespace {

using Parameter = EventMethod::Parameter;

bool AnswersTo(const engine::Type& type, std::string_view className) {
    return type.Name() == className ||
           std::ranges::any_of(type.bases, [&](const auto& base) { return base.type->Name() == className; });
}

/// A class's own methods come before those it inherits.
const EventMethod* FindMethod(const engine::Type& type, std::string_view name, bool hasParameter) {
    if (const auto* methods = type.FindAttribute<EventMethods>()) {
        for (const EventMethod& method : *methods) {
            // A method with an Unsupported parameter still counts as having one, so it is found
            // here and turned down in Invoke.
            if (method.name == name && (method.parameter != Parameter::None) == hasParameter) return &method;
        }
    }
    for (const auto& base : type.bases) {
        if (const EventMethod* method = FindMethod(*base.type, name, hasParameter)) return method;
    }
    return nullptr;
}

// The result must hold the type that the method's std::get asks for, or that throws. Text that is
// no number gives 0, and for Bool only "true", in any case, counts, so "1" is false.
EventMethod::Argument Read(const std::string& text, Parameter parameter) {
    switch (parameter) {
        case Parameter::Text: return text;
        case Parameter::Float: return engine::ParseNumber<float>(text).value_or(0);
        case Parameter::Integer: return engine::ParseNumber<int>(text).value_or(0);
        case Parameter::Bool: return engine::EqualsIgnoreCase(engine::Trim(text), "true");
        default: return {};
    }
}

}  // namespace

void TimelineEventBehaviour::OnPlay() {
    if (HandlerKey.empty() || engine::EqualsIgnoreCase(HandlerKey, "none")) return invocationInfo_.reset();
    if (!invocationInfo_ || invocationInfo_->Key != HandlerKey) invocationInfo_ = Resolve();
    if (invocationInfo_->MethodInfo) Invoke(*invocationInfo_->MethodInfo, *invocationInfo_->TargetBehaviour);
}

EventInvocationInfo TimelineEventBehaviour::Resolve() const {
    // The last point splits the key: "A.B.Open" gives class "A.B" and method "Open".
    const size_t point = HandlerKey.rfind('.');
    if (point == std::string::npos || point == 0 || point + 1 == HandlerKey.size()) {
        throw engine::Error("Unable to parse callback method: {}", HandlerKey);
    }
    if (!TargetObject) throw engine::Error("No target set for key {}", HandlerKey);

    const std::string className = HandlerKey.substr(0, point);
    for (const auto& held : TargetObject->Components()) {
        engine::Component& component = *held;
        const engine::Type* type = engine::FindType(typeid(component));
        if (!type || !AnswersTo(*type, className)) continue;
        // The first component that answers to the class is final: if it lacks the method,
        // MethodInfo is null and OnPlay calls nothing, even if a later component has it.
        return {component, FindMethod(*type, HandlerKey.substr(point + 1), IsMethodWithParam), HandlerKey};
    }
    throw engine::Error("Unable to find target behaviour: key {} typename {}", HandlerKey, className);
}

void TimelineEventBehaviour::Invoke(const EventMethod& method, engine::Component& target) const {
    // A method with an Unsupported parameter has an empty `call`, and invoking that would throw.
    if (IsMethodWithParam && std::ranges::count(EventInvocationInfo::SupportedTypes, method.parameter) == 0) {
        engine::LogInfo(
            fmt::format("Could not parse argument value {} for method {}. Ignoring", ArgValue, method.name));
        return;
    }
    method.call(target, Read(ArgValue, method.parameter));
}

std::unique_ptr<engine::TimelineBehaviour> TimelineEventClip::CreateBehaviour() const {
    auto behaviour = std::make_unique<TimelineEventBehaviour>(template_);
    behaviour->TargetObject = TrackTargetObject;
    return behaviour;
}

std::unique_ptr<engine::TimelineMixer> TimelineEventTrack::CreateMixer(engine::TimelinePlayer& player) {
    // The target must be on the clip before CreateBehaviour copies it into the behaviour.
    for (TimelineEventClip& clip : clips) clip.TrackTargetObject = FindBound(player.GetTransform());
    return ClipTrack::CreateMixer(player);
}

}  // namespace kivo
