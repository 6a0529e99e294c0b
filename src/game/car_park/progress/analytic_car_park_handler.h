/*
 * Declares the listener that connects the car park's level signals to the analytics service.
 * Initialize has to run before a signal can reach a handler, and Dispose drops the subscriptions
 * again. The private handlers send through the public Track, which other code can use for events
 * of its own.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/signals/subscription_bag.h"
#include "services/analytics/any_event.h"

namespace kivo {
class IAnalyticServices;
}

namespace veyra {
class IAnalyticEventFactory;
class VeyraInventoryDataController;
}  // namespace veyra

namespace drivlo {

class VeyraCarParkLevelDataController;
struct LevelCarParkEndSignal;
struct LevelCarParkSkippedSignal;
struct LevelCarParkStartedSignal;

/// Reports the car park's levels, once through each event factory.
class VeyraAnalyticCarParkHandler final : public kivo::IInitializable,
                                          public engine::IDisposable,
                                          public engine::Owner {
public:
    VeyraAnalyticCarParkHandler(kivo::SignalBus& signalBus, kivo::IAnalyticServices& analyticServices,
                                VeyraCarParkLevelDataController& levels,
                                std::vector<std::shared_ptr<veyra::IAnalyticEventFactory>> factories,
                                veyra::VeyraInventoryDataController& inventory);

    void Initialize() override;
    // The subscriptions point at this object, so they must be gone before it is destroyed.
    void Dispose() override { subscriptions_.Clear(); }

    /// Drops a custom event without a name.
    void Track(kivo::AnyEvent event);

private:
    void LevelStartedHandler(const LevelCarParkStartedSignal& signal);
    void LevelEndedHandler(const LevelCarParkEndSignal& signal);
    void LevelSkippedHandler(const LevelCarParkSkippedSignal& signal);

    // The references are not owned: the bus, the service and the two controllers have to outlive
    // this object.
    kivo::SignalBus& signalBus_;
    kivo::IAnalyticServices& analyticServices_;
    VeyraCarParkLevelDataController& levels_;
    // Shared pointers, so the factories live at least as long as this handler holds them.
    std::vector<std::shared_ptr<veyra::IAnalyticEventFactory>> factories_;
    veyra::VeyraInventoryDataController& inventory_;
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(VeyraAnalyticCarParkHandler, (kivo::IInitializable, engine::IDisposable))
};

}  // namespace drivlo
