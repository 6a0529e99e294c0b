/*
 * Holds the ad ids and switches of each network as plain data. Four of the networks build on
 * AdNetworkSettings, which gives them maps of ad units by placement, and add the single ids and
 * options of their own. Most ids are CrossPlatformValue, which carries both platforms' texts and
 * yields the Android one. Fields are listed a second time in DESCRIBE, with the base struct in its
 * second argument, so a new field needs an entry there to be described.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "framework/collections/serializable_dictionary.h"
#include "services/ads/config/ad_placement.h"
#include "services/ads/config/cross_platform_value.h"

namespace kivo {

/// The seconds between two interstitials; a negative value leaves it to the remote interval.
struct CustomCappingTime {
    int IosCapping = 0;
    int AndroidCapping = 0;

    // IosCapping is stored but plays no part here: with 30 for iOS and 45 for Android the result
    // is 45. The default 0 is not negative, so an untouched entry means zero seconds and not the
    // remote interval.
    int GetCappingTime() const { return AndroidCapping; }

    DESCRIBE(CustomCappingTime, (), IosCapping, AndroidCapping)
};

using Dictionary_AdPlacement_CappingTime = SerializableDictionary<std::string, CustomCappingTime>;
using PlacementIds = engine::OrderedMap<AdPlacement, CrossPlatformValue>;

/// The ad units of named placements. A placement that is not listed does not fall back on the default unit.
struct AdNetworkSettings {
    // Placements compare by name alone, so a lookup needs the exact text of the key, underscores
    // included.
    PlacementIds CustomBannerAdIds;
    PlacementIds CustomInterstitialAdIds;
    PlacementIds CustomRewardedAdIds;

    DESCRIBE(AdNetworkSettings, (), CustomBannerAdIds, CustomInterstitialAdIds, CustomRewardedAdIds)
};

struct NativeOverlayStyleConfig {
    std::string Template = "medium";
    engine::Color MainBackgroundColor{1, 0, 0, 1};
    engine::Color BackgroundColor{0, 1, 0, 1};
    engine::Color TextColor{1, 1, 1, 1};
    int FontSize = 9;
    /// 0 normal, 1 bold, 2 italic, 3 monospace.
    int Style = 1;

    DESCRIBE(NativeOverlayStyleConfig, (), Template, MainBackgroundColor, BackgroundColor, TextColor,
             FontSize, Style)
};

// Adds maps for rewarded interstitials and MRECs, since the inherited ones cover banners,
// interstitials and rewarded ads only.
struct AdMobSettings : AdNetworkSettings {
    std::string AndroidAppId;
    std::string IOSAppId;
    std::string UserTrackingUsageDescription;
    bool EnableTestMode = false;
    bool IsAdaptiveBannerEnabled = true;
    CrossPlatformValue DefaultBannerAdId;
    CrossPlatformValue CollapsibleBannerAdId;
    CrossPlatformValue DefaultInterstitialAdId;
    CrossPlatformValue DefaultRewardedAdId;
    CrossPlatformValue DefaultRewardedInterstitialAdId;
    CrossPlatformValue AOAAdId;
    // Holds one id for each platform in spite of the plural name; the field that takes several ids
    // is NativeAdIds.
    CrossPlatformValue NativeOverlayAdIds;
    // The member has the same name as its type, so the type needs the kivo:: prefix; without it
    // the name would change its meaning within the struct, which the language forbids.
    kivo::NativeOverlayStyleConfig NativeOverlayStyleConfig;
    std::vector<CrossPlatformValue> NativeAdIds;
    PlacementIds CustomRewardedInterstitialAdIds;
    PlacementIds MRECAdIds;
    // Keyed by plain text, whereas the maps of ad units are keyed by AdPlacement.
    Dictionary_AdPlacement_CappingTime CustomInterstitialCappingTime;

    DESCRIBE(AdMobSettings, (AdNetworkSettings), AndroidAppId, IOSAppId, UserTrackingUsageDescription,
             EnableTestMode, IsAdaptiveBannerEnabled, DefaultBannerAdId, CollapsibleBannerAdId,
             DefaultInterstitialAdId, DefaultRewardedAdId, DefaultRewardedInterstitialAdId, AOAAdId,
             NativeOverlayAdIds, NativeOverlayStyleConfig, NativeAdIds, CustomRewardedInterstitialAdIds,
             MRECAdIds, CustomInterstitialCappingTime)
};

// Nested in AppLovinSettings and not derived from AdNetworkSettings, so each of its four formats
// has a single id and no units by placement.
struct AmazonApplovinSetting {
    bool EnableTesting = true;
    bool EnableLogging = true;
    bool UseGeoLocation = true;
    std::string AppId;
    CrossPlatformValue AmazonBannerAdId;
    CrossPlatformValue AmazonMRecAdId;
    CrossPlatformValue AmazonInterstitialAdId;
    CrossPlatformValue AmazonRewardedAdId;

    DESCRIBE(AmazonApplovinSetting, (), EnableTesting, EnableLogging, UseGeoLocation, AppId, AmazonBannerAdId,
             AmazonMRecAdId, AmazonInterstitialAdId, AmazonRewardedAdId)
};

struct AppLovinSettings : AdNetworkSettings {
    std::string SDKKey;
    bool EnableMAXAdReview = false;
    bool EnableAPS = false;
    kivo::AmazonApplovinSetting AmazonApplovinSetting;
    bool IsAdaptiveBanner = true;
    CrossPlatformValue DefaultBannerAdId;
    CrossPlatformValue DefaultInterstitialAdId;
    CrossPlatformValue DefaultRewardedAdId;
    CrossPlatformValue DefaultAOAAdId;
    // MREC units are given by placement only; there is no default MREC id beside the other
    // defaults.
    PlacementIds MRECAdIds;

    DESCRIBE(AppLovinSettings, (AdNetworkSettings), SDKKey, EnableMAXAdReview, EnableAPS,
             AmazonApplovinSetting, IsAdaptiveBanner, DefaultBannerAdId, DefaultInterstitialAdId,
             DefaultRewardedAdId, DefaultAOAAdId, MRECAdIds)
};

struct YandexSettings : AdNetworkSettings {
    CrossPlatformValue BannerAdId;
    CrossPlatformValue InterstitialAdId;
    CrossPlatformValue RewardedAdId;
    CrossPlatformValue AoaAdId;

    DESCRIBE(YandexSettings, (AdNetworkSettings), BannerAdId, InterstitialAdId, RewardedAdId, AoaAdId)
};

// AppId is a CrossPlatformValue here, so blanks around it are dropped on reading, while AdMob's
// app ids are plain strings used as they stand.
struct IronSourceSettings : AdNetworkSettings {
    CrossPlatformValue AppId;
    bool IsAdaptiveBanner = true;
    bool EnableAdQuality = true;
    // Only the banner has a single id; interstitial and rewarded units can be given only through
    // the inherited maps.
    CrossPlatformValue BannerId;
    PlacementIds MRECAdIds;

    DESCRIBE(IronSourceSettings, (AdNetworkSettings), AppId, IsAdaptiveBanner, EnableAdQuality, BannerId,
             MRECAdIds)
};

// Ids are plain strings with a field for each platform, so nothing here chooses the platform or
// trims blanks as CrossPlatformValue does. AppId is a field of its own and is not derived from the
// two platform ones.
struct ImmersiveAdsSetting {
    bool UserTestMode = false;
    std::string FallbackNativeAdIdAndroid;
    std::string FallbackNativeAdIdIos;
    std::string AppIdAndroid;
    std::string AppIdIos;
    std::string AppId;

    DESCRIBE(ImmersiveAdsSetting, (), UserTestMode, FallbackNativeAdIdAndroid, FallbackNativeAdIdIos,
             AppIdAndroid, AppIdIos, AppId)
};

}  // namespace kivo
