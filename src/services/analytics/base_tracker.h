#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"
#include "services/analytics/analytic_signals.h"
#include "services/analytics/analytics_event_customization_config.h"

namespace kivo {

class SignalBus;

/// Carries the hub's events to one outside service: holds them until that is ready, then filters and names
/// them by the tracker's routing. An error in one delivery is logged and ends only that one.
class BaseTracker : public IInitializable, public engine::Owner {
public:
    void Initialize() override;

protected:
    using EventDelegate = engine::Callback<const AnyEvent&, const std::optional<AnalyticValues>&>;

    BaseTracker(SignalBus& signalBus, const AnalyticsEventCustomizationConfig& routing);

    /// Starts the service, and completes `trackerReady_` now or later. If that fails, events are dropped.
    virtual void TrackerSetup() = 0;
    virtual void OnChangedProps(const AnalyticValues& changedProps) = 0;
    virtual void OnEvent(const std::string& name, const std::optional<AnalyticValues>& data) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    SignalBus& signalBus_;
    engine::CompletionSource<> trackerReady_;
    /// An event of exactly such a class goes here, with the changed properties, and is not routed.
    std::map<engine::TypeId, EventDelegate> customEventDelegates_;

private:
    engine::Task<> EventTracked(EventTrackedSignal trackedData);
    void Send(const std::string& name, const std::optional<AnalyticValues>& data);
    AnalyticValues ConvertObjectToDic(engine::Ref object) const;
    std::string GetCorrectName(std::string_view rawName) const;

    AnalyticsEventCustomizationConfig routing_;

    DESCRIBE(BaseTracker, (IInitializable))
};

}  // namespace kivo
