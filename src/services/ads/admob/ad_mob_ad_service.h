#pragma once

#include "framework/injection/lifecycle.h"
#include "sdk/clients/ad_mob_client.h"
#include "services/ads/ad_services.h"
#include "services/ads/ad_signals.h"
#include "services/ads/config/third_parties_config.h"
#include "services/ads/removed_ads_flag.h"

namespace kivo {

class IAnalyticServices;
class SignalBus;

/// Banner, interstitial, rewarded and collapsible banner ads through AdMob. It always loads a format's
/// default ad unit: the placement only labels signals and revenue. Retrying is left to the preloader.
class AdMobAdService final : public IAdServices,
                             public IAdLoadService,
                             public IInitializable,
                             public ICollapsibleBannerAd,
                             public engine::Owner {
public:
    AdMobAdService(sdk::IAdMobClient& client, const ThirdPartiesConfig& thirdPartiesConfig,
                   SignalBus& signalBus, IAnalyticServices& analyticService);

    /// AdMobWrapper starts the client.
    void Initialize() override {}

    std::string AdPlatform() const override { return "admob"; }
    const AdNetworkSettings& GetAdNetworkSettings() const override { return config_; }
    bool IsAdsInitialized() const override { return true; }
    void RemoveAds() override { kAdMobRemovedAds.Set(); }
    bool IsRemoveAds() const override { return kAdMobRemovedAds.IsSet(); }

    /// A banner that exists is moved and shown, and keeps its size.
    void ShowBannerAd(BannerAdsPosition position, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;

    std::optional<std::string> TryGetInterstitialPlacementId(const std::string& place) const override;
    bool IsInterstitialAdReady(const std::string&) const override { return interstitial_.IsReady(); }
    void LoadInterstitialAd(const std::string& place) override;
    void ShowInterstitialAd(const std::string& place) override;

    std::optional<std::string> TryGetRewardPlacementId(const std::string& place) const override;
    bool IsRewardedAdReady(const std::string&) const override { return rewarded_.IsReady(); }
    void LoadRewardAds(const std::string& place) override;
    /// An earned reward is reported, closed signal and all, at once, while the ad is still on the screen.
    void ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                        engine::Callback<> onFailed) override;

    void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition position) override;
    void HideCollapsibleBannerAd() override;
    void DestroyCollapsibleBannerAd() override;

    static std::string GetNewGuid();

private:
    /// A format's one loaded ad. The one on the screen is kept apart, so that no load destroys it.
    struct Slot {
        bool IsReady() const { return held && held->CanShowAd(); }

        std::shared_ptr<sdk::IFullScreenAd> held;
        std::shared_ptr<sdk::IFullScreenAd> onScreen;
    };

    template <class LoadedSignal, class LoadFailedSignal>
    void Load(Slot& slot, sdk::AdFormat format, const BaseAdsSignal& ad);
    void Show(Slot& slot, const BaseAdsSignal& ad);
    template <class Signal, class... Args>
    void Relay(engine::Event<Args...>& event, Signal signal);
    void ListenToPayments(sdk::IAd& source, const BaseAdsSignal& ad);
    void CreateCollapsibleBanner(BannerAdsPosition position);

    sdk::IAdMobClient& client_;
    const AdMobSettings& config_;
    SignalBus& signalBus_;
    IAnalyticServices& analyticService_;
    std::shared_ptr<sdk::IAdView> bannerView_;
    std::shared_ptr<sdk::IAdView> collapsibleBannerView_;
    std::string collapsibleBannerGuid_ = GetNewGuid();
    Slot interstitial_;
    Slot rewarded_;

    DESCRIBE(AdMobAdService, (IAdServices, IAdLoadService, IInitializable, ICollapsibleBannerAd))
};

}  // namespace kivo
