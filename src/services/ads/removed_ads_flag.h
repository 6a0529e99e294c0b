#pragma once

#include "engine/core/engine.h"
#include "engine/device/preferences.h"

namespace kivo {

/// The stored mark that a network's ads are off for good. Only its presence counts.
struct RemovedAdsFlag {
    const char* key;
    int value;

    void Set() const { engine::System<engine::Preferences>().SetInt(key, value); }
    bool IsSet() const { return engine::System<engine::Preferences>().HasKey(key); }
};

/// AppLovin and Yandex share one.
inline constexpr RemovedAdsFlag kSharedRemovedAds{"EM_REMOVE_ADS", -1};
inline constexpr RemovedAdsFlag kAdMobRemovedAds{"ADMOB_REMOVE_ADS", 1};

}  // namespace kivo
