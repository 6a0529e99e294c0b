#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "services/ads/ad_screen_position.h"

// What an ad network offers, whichever it is. Outcomes arrive later, as the signals of ad_signals.h.

namespace kivo {

struct AdNetworkSettings;

/// Banner, interstitial and rewarded ads.
class IAdServices {
public:
    virtual ~IAdServices() = default;

    virtual std::string AdPlatform() const = 0;
    virtual bool IsAdsInitialized() const = 0;

    /// The size is in density-independent points.
    virtual void ShowBannerAd(BannerAdsPosition bannerAdsPosition = BannerAdsPosition::Bottom,
                              int width = 320, int height = 50) = 0;
    virtual void HideBannedAd() = 0;
    virtual void DestroyBannerAd() = 0;

    virtual bool IsInterstitialAdReady(const std::string& place) const = 0;
    virtual void ShowInterstitialAd(const std::string& place) = 0;

    virtual bool IsRewardedAdReady(const std::string& place) const = 0;
    /// For an ad that is ready, exactly one of the callbacks runs: `onFailed` when it ends without a reward.
    virtual void ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                                engine::Callback<> onFailed) = 0;

    /// For good: the flag is stored.
    virtual void RemoveAds() = 0;
    virtual bool IsRemoveAds() const = 0;
};

/// What the preloader needs of a network.
class IAdLoadService {
public:
    virtual ~IAdLoadService() = default;

    virtual std::string AdPlatform() const = 0;
    virtual const AdNetworkSettings& GetAdNetworkSettings() const = 0;
    virtual bool IsRemoveAds() const = 0;

    virtual bool IsInterstitialAdReady(const std::string& place) const = 0;
    virtual void LoadInterstitialAd(const std::string& place) = 0;
    virtual std::optional<std::string> TryGetInterstitialPlacementId(const std::string& place) const = 0;

    virtual bool IsRewardedAdReady(const std::string& place) const = 0;
    virtual void LoadRewardAds(const std::string& place) = 0;
    virtual std::optional<std::string> TryGetRewardPlacementId(const std::string& place) const = 0;
};

/// App-open ads.
class IAOAAdService {
public:
    virtual ~IAOAAdService() = default;

    virtual bool IsAOAReady() const = 0;
    virtual void ShowAOAAds(const std::string& placement) = 0;
};

/// Medium rectangles, 300 by 250 density-independent points.
class IMRECAdService {
public:
    virtual ~IMRECAdService() = default;

    /// Only after IsMRECReady, which may create the view.
    virtual void ShowMREC(const std::string& placement, AdScreenPosition position,
                          AdScreenPosition offset) = 0;
    virtual bool IsMRECReady(const std::string& placement, AdScreenPosition position,
                             AdScreenPosition offset) = 0;
    /// These two may be sent to every service, ready or not: one without such a view does nothing.
    virtual void HideMREC(const std::string& placement) = 0;
    virtual void DestroyMREC(const std::string& placement) = 0;
    virtual void HideAllMREC() = 0;
};

class ICollapsibleBannerAd {
public:
    virtual ~ICollapsibleBannerAd() = default;

    virtual void ShowCollapsibleBannerAd(bool useNewGuid,
                                         BannerAdsPosition bannerAdsPosition = BannerAdsPosition::Bottom) = 0;
    virtual void HideCollapsibleBannerAd() = 0;
    virtual void DestroyCollapsibleBannerAd() = 0;
};

class INativeAdsService {
public:
    virtual ~INativeAdsService() = default;

    virtual void RemoveAds() = 0;
    virtual bool IsRemoveAds() const = 0;
};

/// Marks a service that reports a network's paid impressions. Those that are discovered get registered.
class IAdRevenueTracker {
public:
    virtual ~IAdRevenueTracker() = default;
};

}  // namespace kivo
