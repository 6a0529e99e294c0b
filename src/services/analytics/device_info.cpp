/*
 * Keeps the install id, the install date and the first-launch mark in the stored preferences,
 * creating each when first asked.
 */
#include "services/analytics/device_info.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"

namespace kivo {

std::string DeviceInfo::InstallId() {
    auto& store = engine::System<engine::Preferences>();
    if (!store.HasKey(kInstallIdKey)) {
        store.SetString(kInstallIdKey, engine::GameRandom().NextUuid().ToString());
        store.SetString(kInstallDateKey, engine::Time().UtcNow().ToString("MM/dd/yyyy HH:mm:ss"));
    }
    return store.GetString(kInstallIdKey);
}

bool DeviceInfo::IsFirstLaunch() {
    auto& store = engine::System<engine::Preferences>();
    // Asking has an effect: the first call stores the mark, so later calls answer false.
    if (store.HasKey(kFirstLaunchKey)) return false;
    store.SetInt(kFirstLaunchKey, 1);
    return true;
}

}  // namespace kivo
