#pragma once

#include <set>

#include "sdk/clients/adjust_client.h"
#include "services/analytics/base_tracker.h"

namespace kivo {

class ILogService;
struct AnalyticConfig;

/// Sends Adjust all ad revenue, and the events that the routing maps to event tokens. What Adjust finds out
/// about the install goes to every tracker, as user properties and an "AttributionChanged" event.
class AdjustTracker final : public BaseTracker {
public:
    AdjustTracker(sdk::IAdjustClient& client, ILogService& logger, SignalBus& signalBus,
                  const AnalyticConfig& analyticConfig, const AnalyticsEventCustomizationConfig& routing);

private:
    void TrackerSetup() override;
    void OnChangedProps(const AnalyticValues&) override {}
    void OnEvent(const std::string& eventToken, const std::optional<AnalyticValues>& data) override;
    void SetUserId(const std::string&) override {}

    void TrackAdsRevenue(const AnyEvent& trackedEvent, const std::optional<AnalyticValues>& data);
    void OnAttributionChanged(const std::optional<sdk::AdjustAttribution>& attribution);

    sdk::IAdjustClient& client_;
    ILogService& logger_;
    const AnalyticConfig& analyticConfig_;
    std::set<std::string> eventTokens_;

    DESCRIBE(AdjustTracker, (BaseTracker))
};

}  // namespace kivo
