#pragma once

#include "framework/signals/signal_bus.h"

namespace kivo {

/// Runs one action, which takes no argument, on any of the signals for as long as `owner` lives.
template <class... Signals>
void SubscribeToEach(SignalBus& bus, const engine::Lifetime& owner, std::invocable auto action) {
    (bus.Subscribe<Signals>({owner, action}), ...);
}

}  // namespace kivo
