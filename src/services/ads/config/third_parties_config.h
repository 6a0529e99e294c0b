/*
 * Gathers the ad layer's settings in one tree, with ThirdPartiesConfig at the root and AdSettings
 * below it. AdSettings holds the choices that belong to no single network and, for each network, a
 * switch next to that network's own settings. Switch and settings are independent data: nothing
 * here checks or clears the ids of a network that is off.
 */
#pragma once

#include <string>
#include <vector>

#include "services/ads/ad_screen_position.h"
#include "services/ads/config/ad_network_settings.h"

namespace kivo {

/// When the first banner shows.
enum class BannerLoadStrategy { Instantiate, AfterLoading, Manually };
// The enumerators are repeated by hand, so a new one must be added here as well.
DESCRIBE_ENUM(BannerLoadStrategy, Instantiate, AfterLoading, Manually)

struct AdSettings {
    /// A tracking-transparency prompt of our own, for iOS.
    bool CustomAtt = false;
    std::string AttScenePath = "Assets/Scenes/ATTScene.json";

    BannerAdsPosition BannerPosition = BannerAdsPosition::Bottom;
    // The member takes the name of its enum, so both uses of the type need the kivo:: prefix; in
    // the initialiser the bare name would mean the member.
    kivo::BannerLoadStrategy BannerLoadStrategy = kivo::BannerLoadStrategy::AfterLoading;
    bool EnableCollapsibleBanner = false;
    bool CollapsibleRefreshOnScreenShow = true;
    std::vector<std::string> CollapsibleIgnoreRefreshOnScreens;

    /// The popup that announces an interstitial. Its delays are seconds.
    bool EnableBreakAds = false;
    float TimeDelayShowInterBreakAds = 0.5f;
    float TimeDelayCloseBreakAdsPopup = 2;
    bool IsBreakAdsRewardCurrency = false;
    std::string BreakAdsRewardCurrency = "Coin";
    int BreakAdsRewardCurrencyAmount = 1;

    /// The placement of an interstitial that takes the place of the app-open ad on resuming.
    std::string IntersInsteadAoaResumePlacement = "inter_aoa";
    // A separate map from the one of the same name in AdMobSettings; nothing here merges the two.
    Dictionary_AdPlacement_CappingTime CustomInterstitialCappingTime;

    // The five network switches start as false, so default settings turn on no network.
    bool EnableAdMob = false;
    AdMobSettings AdMob;
    bool EnableAppLovin = false;
    AppLovinSettings AppLovin;
    bool EnableIronSource = false;
    IronSourceSettings IronSource;
    bool EnableYandex = false;
    YandexSettings Yandex;
    bool EnableImmersiveAds = false;
    ImmersiveAdsSetting ImmersiveAds;

    DESCRIBE(AdSettings, (), CustomAtt, AttScenePath, BannerPosition, BannerLoadStrategy,
             EnableCollapsibleBanner, CollapsibleRefreshOnScreenShow, CollapsibleIgnoreRefreshOnScreens,
             EnableBreakAds, TimeDelayShowInterBreakAds, TimeDelayCloseBreakAdsPopup,
             IsBreakAdsRewardCurrency, BreakAdsRewardCurrency, BreakAdsRewardCurrencyAmount,
             IntersInsteadAoaResumePlacement, CustomInterstitialCappingTime, EnableAdMob, AdMob,
             EnableAppLovin, AppLovin, EnableIronSource, IronSource, EnableYandex, Yandex, EnableImmersiveAds,
             ImmersiveAds)
};

/// The ad layer's settings asset.
struct ThirdPartiesConfig {
    static constexpr const char* kResourcePath = "GameConfigs/ThirdPartiesConfig";

    kivo::AdSettings AdSettings;

    DESCRIBE(ThirdPartiesConfig, (), AdSettings)
};

}  // namespace kivo
