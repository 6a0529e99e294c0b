/*
 * Passes events and user properties to ByteBrew through its client, which lives on a scene object
 * created during setup. Events and properties come from the hub by way of BaseTracker, and ad
 * revenue by a separate signal. Event parameters are all sent as text, whereas user properties
 * keep their type and are skipped if the client has none for it.
 */
#include "services/analytics/bytebrew/byte_brew_tracker.h"

#include "engine/core/console.h"
#include "framework/signals/signal_bus.h"

namespace kivo {
namespace {

std::optional<sdk::IByteBrewClient::Attribute> ToAttribute(const AnalyticValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return std::nullopt;
}

}  // namespace

void ByteBrewTracker::TrackerSetup() {
    engine::LogInfo("ByteBrew: Create ByteBrew object");
    engine::SceneObject& object = engine::CreateObject("ByteBrew");
    // The client's component sits on this object, so the object has to outlive the scene in which
    // it was created.
    KeepAcrossScenes(object);
    client_.AddComponentTo(object);
    engine::LogInfo("ByteBrew: Initialize ByteBrew");
    client_.Initialize();
    engine::LogInfo("ByteBrew: Initialize Finished");
    trackerReady_.Complete();
    // Subscribed to only here, so unlike the hub's events these signals are not held back for a
    // service that is still starting.
    signalBus_.Subscribe<AdRevenueSignal>({this, &ByteBrewTracker::OnAdRevenueSignal});
}

void ByteBrewTracker::OnChangedProps(const AnalyticValues& changedProps) {
    for (const auto& [key, value] : changedProps) {
        if (const auto attribute = ToAttribute(value)) client_.SetCustomUserDataAttribute(key, *attribute);
    }
}

void ByteBrewTracker::OnEvent(const std::string& name, const std::optional<AnalyticValues>& data) {
    // An empty table passes this check, so an event class without fields is still sent, with no
    // parameters.
    if (!data) return;
    sdk::IByteBrewClient::Parameters parameters;
    for (const auto& [key, value] : *data) {
        // A null stays an empty optional, so the client can tell it from a text that is empty.
        parameters.emplace_back(key, IsNull(value) ? std::nullopt : std::optional(TextOf(value)));
    }
    client_.NewCustomEvent(name, parameters);
    engine::LogInfo(fmt::format("ByteBrew: OnEvent - {} - {}", name, JsonOf(*data)));
}

void ByteBrewTracker::OnAdRevenueSignal(const AdRevenueSignal& signal) {
    const AdsRevenueEvent& ad = signal.AdsRevenueEvent;
    const std::string placement = ad.Placement.value_or("");
    client_.TrackAdEvent({placement, ad.AdNetwork, ad.AdUnit, placement, ad.Revenue});
}

}  // namespace kivo
