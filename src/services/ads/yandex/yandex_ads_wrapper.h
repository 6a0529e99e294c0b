#pragma once

#include "framework/injection/lifecycle.h"
#include "sdk/clients/yandex_client.h"
#include "services/ads/ad_services.h"
#include "services/ads/config/third_parties_config.h"
#include "services/ads/removed_ads_flag.h"
#include "services/ads/reward_callbacks.h"

namespace kivo {

class IAnalyticServices;
class ILogService;
class SignalBus;

/// Banner, interstitial, rewarded and app-open ads through Yandex: one ad unit for each format, whatever the
/// placement. A rewarded ad's end fires only the closed signal.
class YandexAdsWrapper final : public IAdServices,
                               public IInitializable,
                               public IAdLoadService,
                               public IAOAAdService,
                               public engine::Owner {
public:
    YandexAdsWrapper(sdk::IYandexClient& client, IAnalyticServices& analyticServices, SignalBus& signalBus,
                     const ThirdPartiesConfig& thirdPartiesConfig, ILogService& logService)
        : client_(client),
          analyticServices_(analyticServices),
          signalBus_(signalBus),
          settings_(thirdPartiesConfig.AdSettings.Yandex),
          logService_(logService) {}

    void Initialize() override;

    std::string AdPlatform() const override { return "yandex"; }
    const AdNetworkSettings& GetAdNetworkSettings() const override { return settings_; }
    bool IsAdsInitialized() const override { return true; }
    void RemoveAds() override { kSharedRemovedAds.Set(); }
    bool IsRemoveAds() const override { return kSharedRemovedAds.IsSet(); }

    /// Always as wide as the screen, at the bottom. Without a loaded banner it only loads one.
    void ShowBannerAd(BannerAdsPosition position, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;

    std::optional<std::string> TryGetInterstitialPlacementId(const std::string&) const override { return {}; }
    bool IsInterstitialAdReady(const std::string&) const override { return interstitial_.ad != nullptr; }
    void LoadInterstitialAd(const std::string& place) override;
    void ShowInterstitialAd(const std::string& place) override { interstitial_.Show(place); }

    std::optional<std::string> TryGetRewardPlacementId(const std::string&) const override { return {}; }
    bool IsRewardedAdReady(const std::string& place) const override { return !place.empty() && rewarded_.ad; }
    void LoadRewardAds(const std::string& place) override;
    void ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                        engine::Callback<> onFailed) override;

    bool IsAOAReady() const override { return appOpen_.ad && !isShowingAoaAd_; }
    void ShowAOAAds(const std::string& placement) override { appOpen_.Show(placement); }

private:
    using Loaded = sdk::LoadResult<sdk::IFullScreenAd>;

    /// A format's one ad, held from its load until it is dismissed or fails to show.
    struct Slot {
        void Show(const std::string& place);
        void Drop();

        std::shared_ptr<sdk::IFullScreenAd> ad;
        bool isLoading = false;
        /// Of the last request to show.
        std::string placement;
    };

    /// Does nothing while the slot holds an ad or is loading one.
    void Load(Slot& slot, sdk::AdFormat format, const CrossPlatformValue& id,
              void (YandexAdsWrapper::*onEnded)(const Loaded&));
    void LoadBanner();
    void LoadAoaAd();
    void OnInterstitialLoadEnded(const Loaded& result);
    void OnRewardedLoadEnded(const Loaded& result);
    void OnAoaLoadEnded(const Loaded& result);
    void HandleImpression(const std::string& rawData);
    void Log(const std::string& text);

    sdk::IYandexClient& client_;
    IAnalyticServices& analyticServices_;
    SignalBus& signalBus_;
    const YandexSettings& settings_;
    ILogService& logService_;

    std::shared_ptr<sdk::IAdView> banner_;
    bool isBannerAdLoaded_ = false;
    Slot interstitial_;
    Slot rewarded_;
    RewardCallbacks rewardCallbacks_;
    bool isRewardedAdReward_ = false;
    Slot appOpen_;
    bool isShowingAoaAd_ = false;

    DESCRIBE(YandexAdsWrapper, (IAdServices, IInitializable, IAdLoadService, IAOAAdService))
};

}  // namespace kivo
