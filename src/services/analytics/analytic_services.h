#pragma once

#include <deque>

#include "services/analytics/analytic_events.h"
#include "services/analytics/user_properties.h"

namespace kivo {

class SignalBus;
struct DeviceInfo;

/// The one entry point for analytics.
class IAnalyticServices {
public:
    virtual ~IAnalyticServices() = default;

    virtual kivo::UserProperties& UserProperties() = 0;
    /// A second call does nothing.
    virtual void Start() = 0;
    /// Events go out in the order they were tracked, from the end of Start on.
    virtual void Track(AnyEvent trackedEvent) = 0;
};

/// Hands each event to the trackers, along with the user properties that changed since the one before.
class AnalyticServices final : public IAnalyticServices, public engine::Owner {
public:
    AnalyticServices(DeviceInfo& deviceInfo, SignalBus& signalBus)
        : deviceInfo_(deviceInfo), signalBus_(signalBus) {}

    kivo::UserProperties& UserProperties() override { return userProperties_; }
    void Start() override;
    void Track(AnyEvent trackedEvent) override;

private:
    void SetDeviceProperties();
    void SetInstallDateProperties();
    void OnPropertyChanged(std::string_view name);
    void SendWaiting();

    DeviceInfo& deviceInfo_;
    SignalBus& signalBus_;
    kivo::UserProperties userProperties_{*this};
    std::deque<AnyEvent> waiting_;
    bool isStarted_ = false;
    bool isSending_ = false;

    DESCRIBE(AnalyticServices, (IAnalyticServices))
};

}  // namespace kivo
