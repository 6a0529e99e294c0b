#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/injection/lifecycle.h"
#include "services/ads/ad_info.h"
#include "services/ads/ad_services.h"
#include "services/ads/admob/banner_view_handler.h"
#include "services/ads/config/third_parties_config.h"

namespace kivo {

class AdServicesConfig;
class IAnalyticServices;
class ILogService;
class SignalBus;

/// App-open and MREC ads through AdMob. It also starts the client, for all the AdMob services.
class AdMobWrapper final : public IAOAAdService,
                           public IMRECAdService,
                           public IInitializable,
                           public engine::Owner {
public:
    AdMobWrapper(sdk::IAdMobClient& client, ILogService& logService, SignalBus& signalBus,
                 IAnalyticServices& analyticService, const ThirdPartiesConfig& thirdPartiesConfig,
                 const AdServicesConfig& adServicesConfig,
                 std::vector<std::shared_ptr<IAdServices>> adServices);

    /// Throws, starting nothing, if two placements share an ad unit.
    void Initialize() override;
    /// Only starts the client: nothing is checked or loaded.
    static void InitAdmob(sdk::IAdMobClient& client);

    bool IsAOAReady() const override { return HoldsValidAppOpenAd() && !isShowingAOAAd_; }
    void ShowAOAAds(const std::string& placement) override;
    float LoadingTimeToShowAOA() const;

    /// Makes the placement's view, which counts as ready while it loads, and notes where it is to go.
    bool IsMRECReady(const std::string& placement, AdScreenPosition position,
                     AdScreenPosition offset) override;
    /// At the position that IsMRECReady was last given.
    void ShowMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) override;
    void HideMREC(const std::string& placement) override;
    void DestroyMREC(const std::string& placement) override;
    void HideAllMREC() override;

    /// The placement's own ad unit, or else the default one.
    std::string GetInterstitialAdsIdByPlace(const std::string& place) const;

private:
    static constexpr int kMinAOASleepLoadingTime = 8;
    static constexpr int kMaxAOASleepLoadingTime = 64;

    void VerifySetting() const;
    bool HoldsValidAppOpenAd() const;
    void LoadAppOpenAd();
    void OnAppOpenLoadEnded(const sdk::LoadResult<sdk::IFullScreenAd>& result);
    engine::Task<> RetryAppOpenLoad();
    void ListenToAppOpen(sdk::IFullScreenAd& ad, const AdInfo& info);

    std::string MRecId(const std::string& placement) const;
    BannerViewHandler* FindHandler(const std::string& placement);
    void LoadMREC(const std::string& id, engine::Vec2 corner);
    void ListenToMRec(sdk::IAdView& view, const AdInfo& info);
    void Hide(BannerViewHandler& handler);
    void ListenToPayments(sdk::IAd& ad, const AdInfo& info);

    sdk::IAdMobClient& client_;
    ILogService& logService_;
    SignalBus& signalBus_;
    IAnalyticServices& analyticService_;
    const AdMobSettings& settings_;
    const AdServicesConfig& adServicesConfig_;
    std::vector<std::shared_ptr<IAdServices>> adServices_;

    std::shared_ptr<sdk::IFullScreenAd> appOpenAd_;
    /// UTC.
    engine::DateTime loadedTime_;
    bool isShowingAOAAd_ = false;
    std::string aoaAdPlacement_;
    /// Seconds of game time before the next retry.
    int currentAOASleepLoadingTime_ = kMinAOASleepLoadingTime;
    std::map<std::string, BannerViewHandler> idToMrecViewHandler_;

    DESCRIBE(AdMobWrapper, (IAOAAdService, IMRECAdService, IInitializable))
};

}  // namespace kivo
