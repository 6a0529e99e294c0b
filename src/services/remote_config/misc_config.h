/*
 * Records whether a remote fetch has succeeded during this run. Initialize subscribes to the
 * providers' success signal, its handler raises a public flag for others to read, and Dispose
 * removes that same subscription.
 */
#pragma once

#include "framework/signals/signal_bus.h"
#include "services/remote_config/remote_config.h"

namespace kivo {

/// Where remote values that are not about ads belong.
class MiscConfig final : public IInitializable, public engine::IDisposable, public engine::Owner {
public:
    explicit MiscConfig(SignalBus& signalBus) : signalBus_(signalBus) {}

    void Initialize() override {
        signalBus_.Subscribe<RemoteConfigFetchedSucceededSignal>({this, &MiscConfig::OnFetchRemoteConfig});
    }
    void Dispose() override {
        signalBus_.TryUnsubscribe<RemoteConfigFetchedSucceededSignal>(
            {this, &MiscConfig::OnFetchRemoteConfig});
    }

    // Goes true on the first success from either provider; nothing in this class sets it back.
    bool IsFetchSucceeded = false;

private:
    void OnFetchRemoteConfig() { IsFetchSucceeded = true; }

    SignalBus& signalBus_;

    DESCRIBE(MiscConfig, (IInitializable, IDisposable))
};

}  // namespace kivo
