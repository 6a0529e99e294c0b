#pragma once

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IRemoteConfig;
class SignalBus;
}  // namespace kivo

namespace drivlo {

/// The game's own remotely set values, as of the last fetch.
class GameRemoteConfig final : public kivo::IInitializable, public engine::Owner {
public:
    static constexpr const char* RemoteConfigKey = "enable_parking_mode";

    GameRemoteConfig(kivo::IRemoteConfig& remoteConfig, kivo::SignalBus& signalBus)
        : remoteConfig_(remoteConfig), signalBus_(signalBus) {}

    /// The level from which the car park is offered.
    int EnableParkingMode = -1;

    void Initialize() override;

private:
    void OnRemoteConfigFetched();

    kivo::IRemoteConfig& remoteConfig_;
    kivo::SignalBus& signalBus_;

    DESCRIBE(GameRemoteConfig, (kivo::IInitializable))
};

}  // namespace drivlo
