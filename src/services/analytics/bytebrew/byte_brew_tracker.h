#pragma once

#include "sdk/clients/byte_brew_client.h"
#include "services/analytics/base_tracker.h"

namespace kivo {

/// Sends events, as text, and ad revenue to ByteBrew, whose client it starts.
class ByteBrewTracker final : public BaseTracker {
public:
    ByteBrewTracker(sdk::IByteBrewClient& client, SignalBus& signalBus,
                    const AnalyticsEventCustomizationConfig& routing)
        : BaseTracker(signalBus, routing), client_(client) {}

private:
    void TrackerSetup() override;
    /// Only those of a type that the client knows: not 64-bit integers, floats or records.
    void OnChangedProps(const AnalyticValues& changedProps) override;
    /// Drops an event that has no data at all.
    void OnEvent(const std::string& name, const std::optional<AnalyticValues>& data) override;
    void SetUserId(const std::string& userId) override {
        client_.SetCustomUserDataAttribute("user_id", userId);
    }
    void OnAdRevenueSignal(const AdRevenueSignal& signal);

    sdk::IByteBrewClient& client_;

    DESCRIBE(ByteBrewTracker, (BaseTracker))
};

}  // namespace kivo
