#pragma once

#include "sdk/clients/firebase_clients.h"
#include "services/analytics/base_tracker.h"

namespace kivo {

/// Firebase's rules. Each check gives "Valid" or the first reason against; lengths count characters.
namespace FirebaseExtension {

inline constexpr std::string_view kValid = "Valid";

std::string_view IsNameValid(std::string_view name);
std::string_view IsParameterValueValid(const AnalyticValue& value);

}  // namespace FirebaseExtension

/// Sends events to Firebase Analytics. One name or value against its rules drops the whole event.
class FirebaseAnalyticTracker final : public BaseTracker {
public:
    FirebaseAnalyticTracker(sdk::IFirebaseAnalyticsClient& client, SignalBus& signalBus,
                            const AnalyticsEventCustomizationConfig& routing)
        : BaseTracker(signalBus, routing), client_(client) {}

private:
    void TrackerSetup() override { trackerReady_.Complete(); }
    /// Each as its JSON, so a text keeps its quotes.
    void OnChangedProps(const AnalyticValues& changedProps) override;
    void OnEvent(const std::string& name, const std::optional<AnalyticValues>& data) override;
    void SetUserId(const std::string& userId) override { client_.SetUserId(userId); }

    sdk::IFirebaseAnalyticsClient& client_;

    DESCRIBE(FirebaseAnalyticTracker, (BaseTracker))
};

}  // namespace kivo
