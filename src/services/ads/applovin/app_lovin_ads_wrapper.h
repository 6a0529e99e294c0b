/*
 * Puts the game's ad interfaces over a single MAX client. Initialize only starts a task, so
 * callers should watch IsAdsInitialized before they expect ads. That task and the client callbacks
 * hang on one lifetime, which Dispose ends. Between calls the object remembers just what the
 * client's reports do not settle: the current banner, the created MREC units, the placements being
 * shown and whether a reward was earned.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/container/entry_points.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"
#include "sdk/clients/max_client.h"
#include "services/ads/ad_services.h"
#include "services/ads/config/third_parties_config.h"
#include "services/ads/removed_ads_flag.h"
#include "services/ads/reward_callbacks.h"

namespace kivo {

class ILogService;
class SignalBus;

/// All five formats through AppLovin MAX. It reloads what it has just shown, and an MREC that failed to load;
/// any other failed load is left to the preloader.
class AppLovinAdsWrapper final : public IAdServices,
                                 public IMRECAdService,
                                 public IInitializable,
                                 public engine::IDisposable,
                                 public IAdLoadService,
                                 public IAOAAdService,
                                 public engine::Owner {
public:
    // Keeps references only, and settings_ points into the config, so the config must outlive this
    // object as well as the services.
    AppLovinAdsWrapper(sdk::IMaxClient& client, ILogService& logService, SignalBus& signalBus,
                       const ThirdPartiesConfig& thirdPartiesConfig)
        : client_(client),
          logService_(logService),
          signalBus_(signalBus),
          settings_(thirdPartiesConfig.AdSettings.AppLovin) {}

    // Returns before the client is ready; the rest of the start happens in the task.
    void Initialize() override { StartClient(listening_.Get()); }
    void Dispose() override { listening_.End(); }

    std::string AdPlatform() const override { return "max"; }
    const AdNetworkSettings& GetAdNetworkSettings() const override { return settings_; }
    bool IsAdsInitialized() const override { return isInit_; }
    // Sets a flag shared beyond this object. Of the methods here only ShowBannerAd consults it,
    // and a banner that is already up is not hidden by it.
    void RemoveAds() override { kSharedRemovedAds.Set(); }
    bool IsRemoveAds() const override { return kSharedRemovedAds.IsSet(); }

    void ShowBannerAd(BannerAdsPosition position, int width, int height) override;
    void HideBannedAd() override;
    void DestroyBannerAd() override;

    std::optional<std::string> TryGetInterstitialPlacementId(const std::string& place) const override;
    bool IsInterstitialAdReady(const std::string& place) const override;
    void LoadInterstitialAd(const std::string& place) override;
    void ShowInterstitialAd(const std::string& place) override;

    std::optional<std::string> TryGetRewardPlacementId(const std::string& place) const override;
    bool IsRewardedAdReady(const std::string& place) const override;
    void LoadRewardAds(const std::string& place) override;
    // Replaces any callbacks still held. They are settled when the ad is hidden, or when it fails
    // to display.
    void ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                        engine::Callback<> onFailed) override;

    bool IsAOAReady() const override;
    void ShowAOAAds(const std::string& placement) override;

    /// Only says that the placement has an ad unit.
    bool IsMRECReady(const std::string& placement, AdScreenPosition position,
                     AdScreenPosition offset) override;
    void ShowMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) override;
    void HideMREC(const std::string& placement) override;
    void DestroyMREC(const std::string& placement) override;
    void HideAllMREC() override;

private:
    using Report = sdk::MaxReport;

    engine::Task<> StartClient(engine::Lifetime listening);
    template <class Handler>
    void Listen(sdk::MaxCallbacks::Event& callback, Handler handler);
    /// Has the callback fire a signal with the client's placement and the ad's details.
    template <class Signal>
    void Relay(sdk::MaxCallbacks::Event& callback, const char* format);

    void InitBanner();
    void InitMREC();
    void InitInterstitial();
    void InitRewarded();
    void InitAOAAds();

    std::optional<std::string> BannerId() const;
    std::optional<std::string> MRecId(const std::string& placement) const;
    void CreateBanner(const std::string& id, BannerAdsPosition position, int width);
    void CreateAllMRecs();
    void HideMRecUnit(const std::string& id);
    void OnRewardedHidden(const Report& report);

    sdk::IMaxClient& client_;
    ILogService& logService_;
    SignalBus& signalBus_;
    const AppLovinSettings& settings_;
    // Covers both the start of the client and its callbacks.
    engine::LifetimeSource listening_;
    bool isInit_ = false;

    // Position and size of the banner last created. It stays set through a hide and is empty after
    // a destroy.
    std::optional<std::pair<BannerAdsPosition, BannerSize>> banner_;
    // Ad units that have been created and not destroyed since, each listed once.
    std::vector<std::string> idMRecCreating_;
    // Kept past the show, because the hidden and failed callbacks name the ad by it, and the
    // reload uses it.
    std::string currentShowingInterstitial_;
    std::string currentShowingRewarded_;
    RewardCallbacks rewardCallbacks_;
    // True from the reward until the ad is hidden.
    bool isRewardEarned_ = false;
    std::string aoaAdPlacement_;
    // True from the displayed callback to the hidden one.
    bool isShowingAOAAd_ = false;

    DESCRIBE(AppLovinAdsWrapper,
             (IAdServices, IMRECAdService, IInitializable, IDisposable, IAdLoadService, IAOAAdService))
};

}  // namespace kivo
