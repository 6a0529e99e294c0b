#pragma once

#include <optional>
#include <string>

#include "engine/core/describe.h"

namespace kivo {

/// The install's identity, and what is known of the device.
struct DeviceInfo {
    static constexpr const char* kInstallIdKey = "sdk.install_id";
    static constexpr const char* kInstallDateKey = "sdk.install_date";
    static constexpr const char* kFirstLaunchKey = "sdk.game_previously_lanched";

    /// The first call of an install makes the id and stores it, with the date.
    std::string InstallId();
    /// True only for the very first query of an install.
    bool IsFirstLaunch();
    void ScrapeDeviceData() { Platform = "Android"; }

    /// What stays unknown is not reported.
    using Fact = std::optional<std::string>;
    Fact BundleId;
    Fact GameVersion;
    Fact GameBuildNumber;
    Fact Language;
    Fact Country;
    Fact OSVersion;
    Fact Family;
    Fact Make;
    Fact Platform;
    Fact Store;
    Fact Gaid;
    Fact AndroidId;
    Fact Idfa;
    Fact Idfv;
    Fact ASHWID;
    Fact UWPAdvertisingId;
    Fact UWPDeviceManufacturer;
    Fact UWPLanguage;
    Fact UWPCountry;
    Fact UWPOSVersion;
    Fact UWPFamily;
    bool IsTestflightBuild = false;

    DESCRIBE(DeviceInfo, ())
};

}  // namespace kivo
