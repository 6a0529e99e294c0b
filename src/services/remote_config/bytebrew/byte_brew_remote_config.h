/*
 * Declares a remote config provider that reads straight from the ByteBrew client and keeps no
 * values of its own. Its only state is whether an update has arrived, and the getters do not
 * consult it.
 */
#pragma once

#include "framework/injection/lifecycle.h"
#include "sdk/clients/byte_brew_client.h"
#include "services/remote_config/remote_config.h"

namespace kivo {

class ILogService;
class SignalBus;

/// ByteBrew's remote values, once its tracker has started the client. A flag or a number that does not parse
/// throws a FormatError.
class ByteBrewRemoteConfig final : public IInGameRemoteConfig, public IInitializable {
public:
    ByteBrewRemoteConfig(sdk::IByteBrewClient& client, SignalBus& signalBus, ILogService& logService)
        : client_(client), signalBus_(signalBus), logService_(logService) {}

    // Returns without waiting for the client, so other services can be initialized in the
    // meantime.
    void Initialize() override { ListenOnceStarted(); }

    // False until the first update, and true from then on.
    bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
    std::string GetRemoteConfigStringValue(const std::string& key,
                                           const std::string& defaultValue) const override;
    bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const override;
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) const override;
    float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const override;

private:
    engine::Task<> ListenOnceStarted();
    void OnUpdated();

    // This and the two references below are not owned and must outlive the service, including its
    // waiting task.
    sdk::IByteBrewClient& client_;
    SignalBus& signalBus_;
    ILogService& logService_;
    bool isConfigFetchedSucceed_ = false;

    DESCRIBE(ByteBrewRemoteConfig, (IInGameRemoteConfig, IInitializable))
};

}  // namespace kivo
