#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_kind.h"
#include "services/ads/config/cross_platform_value.h"

namespace kivo {

/// One entry of the key table.
struct RemoteConfig {
    RemoteConfig() = default;
    RemoteConfig(std::string key, const std::string& mapping, const std::string& defaultValue)
        : key(std::move(key)), mapping(mapping, mapping), defaultValue(defaultValue, defaultValue) {}

    /// The name that code asks for, and the name that the provider is asked for.
    std::string key;
    CrossPlatformValue mapping;
    CrossPlatformValue defaultValue;

    DESCRIBE(RemoteConfig, (), key, mapping, defaultValue)
};

enum class RemoteConfigProviderType { FireBase, ByteBrew };
DESCRIBE_ENUM(RemoteConfigProviderType, FireBase, ByteBrew)

/// The settings asset that names every remote key of the ad layer, with its default.
struct RemoteConfigSetting {
    static constexpr const char* kResourcePath = "GameConfigs/RemoteConfigSetting";
    static constexpr std::string_view kExtensions = ".json";
    /// Adds the ad layer's keys that the file does not list.
    static std::shared_ptr<RemoteConfigSetting> Load(const engine::AssetFile& file);

    /// Searches the three lists in their order. Logs an error and gives null for a key that none has.
    const RemoteConfig* GetRemoteConfig(std::string_view key) const;
    /// False, changing nothing, if the ads list has the key.
    bool TryAddAddsConfig(const std::string& key, const std::string& value);

    kivo::RemoteConfigProviderType RemoteConfigProviderType = kivo::RemoteConfigProviderType::FireBase;
    /// Seconds before a fetch that faulted is tried again.
    int FirebaseReloadInterval = 5;
    std::vector<RemoteConfig> AdsRemoteConfigs;
    std::vector<RemoteConfig> MiscRemoteConfigs;
    std::vector<RemoteConfig> GameRemoteConfigs;

    DESCRIBE(RemoteConfigSetting, (), RemoteConfigProviderType, FirebaseReloadInterval, AdsRemoteConfigs,
             MiscRemoteConfigs, GameRemoteConfigs)
};

}  // namespace kivo
