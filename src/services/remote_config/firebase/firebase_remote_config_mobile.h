#pragma once

#include "framework/injection/lifecycle.h"
#include "sdk/clients/firebase_clients.h"
#include "services/remote_config/remote_config.h"

namespace kivo {

class ILogService;
class SignalBus;
struct RemoteConfigSetting;

/// The provider that the game reads. It fetches once at start-up, and again for as long as that faults.
/// A number that does not parse reads as its default, and a flag that does not as false.
class FirebaseRemoteConfigMobile final : public IRemoteConfig, public IInitializable {
public:
    FirebaseRemoteConfigMobile(sdk::IFirebaseRemoteConfigClient& client, ILogService& logger,
                               SignalBus& signalBus, const RemoteConfigSetting& remoteConfigSetting)
        : client_(client),
          logger_(logger),
          signalBus_(signalBus),
          remoteConfigSetting_(remoteConfigSetting) {}

    void Initialize() override { InitFirebase(); }
    engine::Task<> FetchDataAsync();

    bool HasKey(const std::string& key) const { return Find(key).has_value(); }
    bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
    std::string GetRemoteConfigStringValue(const std::string& key,
                                           const std::string& defaultValue) const override;
    bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) const override;
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) const override;
    float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) const override;

private:
    engine::Task<> InitFirebase();
    engine::Task<> ReloadDataAsync();
    engine::Task<> Activate(engine::DateTime fetchTime);
    void FetchComplete(const engine::Task<>& fetchTask);
    void ReportFailure(const sdk::FetchInfo& info);
    std::optional<std::string> Find(const std::string& key) const;
    void Log(const std::string& text);

    sdk::IFirebaseRemoteConfigClient& client_;
    ILogService& logger_;
    SignalBus& signalBus_;
    const RemoteConfigSetting& remoteConfigSetting_;
    bool isConfigFetchedSucceed_ = false;

    DESCRIBE(FirebaseRemoteConfigMobile, (IRemoteConfig, IInitializable))
};

}  // namespace kivo
