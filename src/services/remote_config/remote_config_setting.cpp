/*
 * Builds the key table from a JSON asset topped up with built-in ad rows, and finds entries in it
 * by key.
 */
#include "services/remote_config/remote_config_setting.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/type_of.h"
#include "services/remote_config/ad_remote_keys.h"

namespace kivo {

std::shared_ptr<RemoteConfigSetting> RemoteConfigSetting::Load(const engine::AssetFile& file) {
    auto setting = std::make_shared<RemoteConfigSetting>();
    engine::ReadJsonText(engine::RefTo(*setting), file.ReadText(), {.isStrict = true});
    // Runs after the read, so an ads entry from the file keeps its own default over the built-in
    // row.
    for (const auto& row : ad_remote_keys::kRows) setting->TryAddAddsConfig(row.key, row.defaultValue);
    return setting;
}

// The pointer leads into one of the vectors, so adding to that list can invalidate it.
const RemoteConfig* RemoteConfigSetting::GetRemoteConfig(std::string_view key) const {
    // With the same key in two lists, the ads entry wins over misc, and misc over game.
    for (const auto* list : {&AdsRemoteConfigs, &MiscRemoteConfigs, &GameRemoteConfigs}) {
        const auto entry = std::ranges::find(*list, key, &RemoteConfig::key);
        if (entry != list->end()) return &*entry;
    }
    engine::LogError("RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: " +
                     std::string(key));
    return nullptr;
}

bool RemoteConfigSetting::TryAddAddsConfig(const std::string& key, const std::string& value) {
    if (std::ranges::count(AdsRemoteConfigs, key, &RemoteConfig::key) > 0) return false;
    // The key doubles as the name that the provider is asked for.
    AdsRemoteConfigs.emplace_back(key, key, value);
    return true;
}

}  // namespace kivo
