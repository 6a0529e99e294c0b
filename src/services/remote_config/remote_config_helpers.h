#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/remote_config/remote_config.h"
#include "services/remote_config/remote_config_setting.h"

/// Typed reads through the key table. A key that the table lacks is logged and reads as 0, false or "".
namespace kivo::RemoteConfigHelpers {

int GetIntRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting, std::string_view key);
bool GetBoolRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting,
                        std::string_view key);
float GetFloatRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting,
                          std::string_view key);
std::string GetStringRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting,
                                 std::string_view key);

/// A default that does not parse is logged and reads as 0 or false.
int GetIntDefaultValue(const RemoteConfig& entry);
bool GetBoolDefaultValue(const RemoteConfig& entry);
float GetFloatDefaultValue(const RemoteConfig& entry);

/// "true" or "false" in any letter case, blanks around it aside.
std::optional<bool> ParseFlag(std::string_view text);

}  // namespace kivo::RemoteConfigHelpers
