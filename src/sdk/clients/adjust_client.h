/*
 * Declares what the game asks of Adjust: one configuration at `InitSdk`, then events and ad
 * revenue as plain values. Attribution comes the other way, through the callback inside the
 * configuration.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace sdk {

/// Which campaign brought the player.
struct AdjustAttribution {
    std::string network;
    std::string campaign;
    std::string adGroup;
    std::string creative;
    std::string clickLabel;
    std::string trackerToken;
    std::string trackerName;
};

struct AdjustConfig {
    enum class Environment { Sandbox, Production };

    std::string appToken;
    // Production has to be chosen explicitly.
    Environment environment = Environment::Sandbox;
    /// Seconds.
    int attConsentWaitingInterval = 0;
    bool isSendingInBackgroundEnabled = false;
    bool isCostDataInAttributionEnabled = false;
    // The attribution may be absent, so a receiver must check it before reading.
    engine::Callback<const std::optional<AdjustAttribution>&> attributionChanged;
};

struct AdjustEvent {
    std::string token;
    // A list of pairs keeps the order of the parameters and allows a key to repeat.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdjustAdRevenue {
    std::string source;
    // In units of `currency`, whereas `AdValue` counts millionths: 2500 micros are 0.0025 here.
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class IAdjustClient {
public:
    virtual ~IAdjustClient() = default;

    virtual void InitSdk(const AdjustConfig& config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
    virtual void RequestAppTrackingAuthorization() = 0;
};

}  // namespace sdk
