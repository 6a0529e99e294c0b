#pragma once

#include <string>

#include "framework/config/kivo_config.h"

namespace kivo {

/// The trackers' block of the KivoConfig asset. It is here because the framework alone must be able to read
/// that.
struct AnalyticConfig final : IGameConfig {
    bool isAdjustEnabled = false;
    std::string adjustAndroidAppToken;
    std::string adjustIOSAppToken;
    bool adjustIsDebug = false;

    bool isAppsflyerEnabled = false;

    bool isByteBrewEnabled = true;
    bool androidEnabled = false;
    std::string byteBrewAppIdAndroid;
    std::string byteBrewSDKKeyAndroid;
    bool iosEnabled = false;
    std::string byteBrewAppIdIos;
    std::string byteBrewSDKKeyIos;

    const std::string& AdjustAppToken() const { return adjustAndroidAppToken; }

    DESCRIBE(AnalyticConfig, (IGameConfig), isAdjustEnabled, adjustAndroidAppToken, adjustIOSAppToken,
             adjustIsDebug, isAppsflyerEnabled, isByteBrewEnabled, androidEnabled, byteBrewAppIdAndroid,
             byteBrewSDKKeyAndroid, iosEnabled, byteBrewAppIdIos, byteBrewSDKKeyIos)
};

}  // namespace kivo
