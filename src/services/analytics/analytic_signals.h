#pragma once

#include <optional>
#include <string>

#include "services/analytics/analytic_events.h"

namespace kivo {

/// From the hub to every tracker.
struct EventTrackedSignal {
    AnyEvent TrackedEvent;
    /// The user properties that changed since the event before, if any did.
    std::optional<AnalyticValues> ChangedProps = std::nullopt;
};

struct SetUserIdSignal {
    std::string UserId;
};

struct AdRevenueSignal {
    kivo::AdsRevenueEvent AdsRevenueEvent;
};

}  // namespace kivo
