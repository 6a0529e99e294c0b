#pragma once

#include <utility>
#include <vector>

#include "framework/signals/signal_bus.h"

namespace kivo {

/// Subscriptions that end together. Both adding and clearing are safe to repeat, which suits a presenter:
/// it can be bound twice in a row, and disposed twice.
class SubscriptionBag {
public:
    template <class Signal>
    void Subscribe(SignalBus& bus, const SignalBus::Callback<Signal>& callback) {
        if (!bus.TrySubscribe(callback)) return;
        endings_.emplace_back(&bus, [&bus, callback] { bus.TryUnsubscribe(callback); });
    }

    void Clear() {
        for (const auto& end : std::exchange(endings_, {})) end();
    }

private:
    std::vector<engine::Callback<>> endings_;
};

}  // namespace kivo
