/*
 * Reads typed remote values by way of the key table. The table turns a key into an entry, the
 * entry gives the provider's own name for the value and a default as text, and the provider is
 * then asked with that name and the parsed default. The default getters can also be called alone,
 * without a provider.
 */
#include "services/remote_config/remote_config_helpers.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/text.h"

namespace kivo::RemoteConfigHelpers {
namespace {

// A failed parse is logged and becomes T{}, that is 0 or false, so a bad default never throws from
// here.
template <class T>
T OrZero(std::optional<T> parsed, std::string_view kind, const RemoteConfig& entry) {
    if (!parsed) {
        engine::LogError(fmt::format("Can not parse {} value from remote config key: {}", kind, entry.key));
    }
    return parsed.value_or(T{});
}

}  // namespace

int GetIntRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* entry = setting.GetRemoteConfig(key);
    // GetRemoteConfig has already logged the missing key, and the provider is not asked.
    if (!entry) return 0;
    // The default is parsed before the provider is called, so a malformed one is logged even when
    // the provider has a value.
    return remote.GetRemoteConfigIntValue(entry->mapping.DefaultValue(), GetIntDefaultValue(*entry));
}

bool GetBoolRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting,
                        std::string_view key) {
    const RemoteConfig* entry = setting.GetRemoteConfig(key);
    if (!entry) return false;
    return remote.GetRemoteConfigBoolValue(entry->mapping.DefaultValue(), GetBoolDefaultValue(*entry));
}

float GetFloatRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting,
                          std::string_view key) {
    const RemoteConfig* entry = setting.GetRemoteConfig(key);
    if (!entry) return 0;
    return remote.GetRemoteConfigFloatValue(entry->mapping.DefaultValue(), GetFloatDefaultValue(*entry));
}

std::string GetStringRemoteValue(const IRemoteConfig& remote, const RemoteConfigSetting& setting,
                                 std::string_view key) {
    const RemoteConfig* entry = setting.GetRemoteConfig(key);
    if (!entry) return "";
    // Text needs no parsing, so the default is passed on as it stands.
    return remote.GetRemoteConfigStringValue(entry->mapping.DefaultValue(),
                                             entry->defaultValue.DefaultValue());
}

int GetIntDefaultValue(const RemoteConfig& entry) {
    return OrZero(engine::ParseNumber<int>(entry.defaultValue.DefaultValue()), "int", entry);
}

bool GetBoolDefaultValue(const RemoteConfig& entry) {
    return OrZero(ParseFlag(entry.defaultValue.DefaultValue()), "bool", entry);
}

float GetFloatDefaultValue(const RemoteConfig& entry) {
    return OrZero(engine::ParseNumber<float>(entry.defaultValue.DefaultValue()), "float", entry);
}

// " TRUE " is trimmed and gives true, while "1" or "yes" gives nullopt, which GetBoolDefaultValue
// logs and turns into false.
std::optional<bool> ParseFlag(std::string_view text) {
    text = engine::Trim(text);
    if (engine::EqualsIgnoreCase(text, "true")) return true;
    if (engine::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace kivo::RemoteConfigHelpers
