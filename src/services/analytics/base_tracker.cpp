/*
 * Takes each signal from the hub, waits until the tracker's service is ready, and passes on first
 * the changed properties and then the event. An event goes either to a delegate for its exact
 * class or through the routing, which ignores it or names it and turns its fields into parameters.
 * Derived trackers supply the setup and the final sending.
 */
#include "services/analytics/base_tracker.h"

#include "framework/signals/signal_bus.h"
#include "framework/text/string_extension.h"

namespace kivo {

BaseTracker::BaseTracker(SignalBus& signalBus, const AnalyticsEventCustomizationConfig& routing)
    : signalBus_(signalBus), routing_(routing) {
    // Not left to Initialize: a service that is initialised earlier may start the hub, and the launch's
    // events and user properties would go unheard.
    signalBus_.Subscribe<EventTrackedSignal>({this, &BaseTracker::EventTracked});
}

void BaseTracker::Initialize() {
    // The setup is skipped if the source is already completed. The user id is subscribed to
    // afterwards, so SetUserId is not called by the signal before TrackerSetup has returned.
    if (!trackerReady_.IsDone()) TrackerSetup();
    signalBus_.Subscribe<SetUserIdSignal>(
        {this, [this](const SetUserIdSignal& signal) { SetUserId(signal.UserId); }});
}

// The signal is taken by value because the coroutine can outlive the Fire call: the hub's signal
// is a local that is gone once delivery moves on.
engine::Task<> BaseTracker::EventTracked(EventTrackedSignal trackedData) {
    if (co_await trackerReady_.GetTask().Ended() != engine::TaskStatus::Succeeded) co_return;

    const auto& [event, changedProps] = trackedData;
    // Comes before any filtering, so the properties carried by an ignored event still arrive. They
    // are not sent again with a later one.
    if (changedProps) OnChangedProps(*changedProps);
    if (const auto custom = customEventDelegates_.find(event.Class());
        custom != customEventDelegates_.end()) {
        co_return custom->second(event, changedProps);
    }
    if (!event || routing_.IgnoreEvents.contains(event.Class())) co_return;

    if (const auto* custom = event.As<CustomEvent>()) {
        // The name is used as written, without the mapping or snake case, but IncludeEvents still
        // applies to it.
        Send(custom->EventName, custom->EventProperties);
    } else {
        Send(GetCorrectName(event.Class().Name()), ConvertObjectToDic(event.GetRef()));
    }
}

void BaseTracker::Send(const std::string& name, const std::optional<AnalyticValues>& data) {
    // The names compared are the final ones: with GameLaunched mapped to "launch", the set must
    // hold "launch".
    const auto& included = routing_.IncludeEvents;
    if (!name.empty() && (included.empty() || included.contains(name))) OnEvent(name, data);
}

AnalyticValues BaseTracker::ConvertObjectToDic(engine::Ref object) const {
    AnalyticValues parameters;
    for (const engine::Field& field : object.type->fields) {
        const std::string name = GetCorrectName(field.name);
        // If the routing maps both Level and Stage to "lvl", the second insertion fails and the
        // event is refused, where overwriting would silently lose a value.
        if (!parameters.try_emplace(name, ToAnalyticValue(field.Of(object))).second) {
            throw engine::ArgumentError("Two parameters of {} are both sent as {}", object.type->Name(),
                                        name);
        }
    }
    return parameters;
}

// Serves class names and field names alike, so one entry in CustomEventKeys renames both if they
// are spelled the same.
std::string BaseTracker::GetCorrectName(std::string_view rawName) const {
    const auto mapped = routing_.CustomEventKeys.find(rawName);
    return mapped != routing_.CustomEventKeys.end() ? mapped->second : ToSnakeCase(rawName);
}

}  // namespace kivo
