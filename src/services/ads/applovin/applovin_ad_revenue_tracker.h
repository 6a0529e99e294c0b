/*
 * Declares a listener that stays idle after construction and starts to receive revenue reports
 * once Initialize has hooked it to the client.
 */
#pragma once

#include "framework/injection/lifecycle.h"
#include "sdk/clients/max_client.h"
#include "services/ads/ad_services.h"

namespace kivo {

class IAnalyticServices;
class SignalBus;

/// Reports each paid AppLovin impression: as a signal, and then to analytics.
class ApplovinAdRevenueTracker final : public IAdRevenueTracker, public IInitializable, public engine::Owner {
public:
    ApplovinAdRevenueTracker(sdk::IMaxClient& client, IAnalyticServices& analyticServices,
                             SignalBus& signalBus)
        : client_(client), analyticServices_(analyticServices), signalBus_(signalBus) {}

    void Initialize() override;

private:
    void OnOnAdRevenuePaidEvent(const sdk::MaxReport& report);

    // The client, analytics and bus are borrowed, not owned, so they must outlive every callback
    // that can still reach this tracker.
    sdk::IMaxClient& client_;
    IAnalyticServices& analyticServices_;
    SignalBus& signalBus_;

    DESCRIBE(ApplovinAdRevenueTracker, (IAdRevenueTracker, IInitializable))
};

}  // namespace kivo
