/*
 * Fills the ad settings from remote config by walking a table of keys. Each row pairs a key with a
 * target, and std::visit picks the KeyReader overload that fits the target's type, reads the value
 * and stores it. The same pass runs once in Initialize and again on each fetch signal until
 * Dispose.
 */
#include "services/ads/config/ad_services_config.h"

#include "engine/core/text.h"
#include "framework/signals/signal_bus.h"
#include "services/remote_config/ad_remote_keys.h"
#include "services/remote_config/remote_config_helpers.h"

namespace kivo {
namespace {

using Config = AdServicesConfig;

/// Stores one key's value in the member that its row names.
struct KeyReader {
    void operator()(bool Config::* member) const {
        config.*member = RemoteConfigHelpers::GetBoolRemoteValue(remote, setting, key);
    }
    void operator()(int Config::* member) const {
        config.*member = RemoteConfigHelpers::GetIntRemoteValue(remote, setting, key);
    }
    void operator()(float Config::* member) const {
        config.*member = RemoteConfigHelpers::GetFloatRemoteValue(remote, setting, key);
    }
    void operator()(std::vector<std::string> Config::* member) const {
        config.*member = engine::Split(RemoteConfigHelpers::GetStringRemoteValue(remote, setting, key), ',');
    }
    void operator()(ad_remote_keys::FormatSwitch format) const {
        // A format is on only if its own key and EnableAds are both true: a format key of true
        // with EnableAds false stores false.
        config.*format.member =
            RemoteConfigHelpers::GetBoolRemoteValue(remote, setting, key) && config.EnableAds;
    }
    // Such a row stores nothing, but std::visit needs an overload for each alternative.
    void operator()(ad_remote_keys::Unread) const {}

    Config& config;
    const IRemoteConfig& remote;
    const RemoteConfigSetting& setting;
    const char* key;
};

}  // namespace

void AdServicesConfig::Initialize() {
    signalBus_.Subscribe<RemoteConfigFetchedSucceededSignal>({this, &AdServicesConfig::FetchRemoteConfig});
    FetchRemoteConfig();
}

void AdServicesConfig::Dispose() {
    // Object and method must match those given to Subscribe in Initialize, as they identify the
    // subscription.
    signalBus_.TryUnsubscribe<RemoteConfigFetchedSucceededSignal>(
        {this, &AdServicesConfig::FetchRemoteConfig});
}

void AdServicesConfig::FetchRemoteConfig() {
    // The formats' switches come before it in the table and depend on it.
    EnableAds = RemoteConfigHelpers::GetBoolRemoteValue(remoteConfig_, remoteConfigSetting_, "enable_ads");
    for (const auto& row : ad_remote_keys::kRows) {
        std::visit(KeyReader{*this, remoteConfig_, remoteConfigSetting_, row.key}, row.target);
    }
}

}  // namespace kivo
