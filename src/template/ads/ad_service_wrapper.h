#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class AdServicesConfig;
class IAOAAdService;
class IAdServices;
class ICollapsibleBannerAd;
class IConsentInformation;
class ILogService;
class IMRECAdService;
class IScreenManager;
class NativeOverlayWrapper;
class SignalBus;
struct AdScreenPosition;
struct ApplicationPauseSignal;
struct ThirdPartiesConfig;
enum class AdViewPosition;
enum class BannerLoadStrategy;
}  // namespace kivo

namespace veyra {

class ToastController;
class VeyraAdsController;
class VeyraGameSessionDataController;
class VeyraLevelDataController;
struct AdServiceOrder;

/// Marks the loading screen's presenter: the only screen that a late first app-open ad may still cover.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
};

/// The one way to show an ad. It decides, at the moment of each call, whether the ad may show and which
/// network shows it, from the remote pacing values, the ad settings and the player's progress.
class VeyraAdServiceWrapper : public kivo::IInitializable, public kivo::ITickable, public engine::Owner {
public:
    template <class T>
    using All = std::vector<std::shared_ptr<T>>;

    /// Throws without any IAdServices, and for two orders of one network and type.
    VeyraAdServiceWrapper(kivo::ILogService& logService, kivo::AdServicesConfig& adServicesConfig,
                          kivo::SignalBus& signalBus, All<kivo::IAdServices> adServices,
                          All<kivo::IMRECAdService> mrecAdServices, VeyraAdsController& adsController,
                          VeyraGameSessionDataController& sessionController,
                          All<kivo::IAOAAdService> aoaAdServices, ToastController& toastController,
                          VeyraLevelDataController& levelController,
                          kivo::ThirdPartiesConfig& thirdPartiesConfig, kivo::IScreenManager& screenManager,
                          kivo::ICollapsibleBannerAd& collapsibleBannerAd,
                          All<AdServiceOrder> adServiceOrders, kivo::IConsentInformation& consentInformation,
                          kivo::NativeOverlayWrapper& nativeOverlayWrapper);

    void Initialize() override;
    void Tick() override;

    /// Stops every kind of ad but the rewarded.
    bool IsRemovedAds() const;

    /// True when an ad is on its way: the callback then gets true when it closes, or false if it fails. On
    /// false the callback has already had false. A second ad replaces the callback of one still showing.
    /// `force` skips only the two checks of time.
    virtual bool ShowInterstitialAd(const std::string& place,
                                    engine::Callback<bool> onShowInterstitialFinished = {},
                                    bool force = false);
    virtual bool IsInterstitialAdReady(const std::string& place);

    /// Completes at once for a free placement, and while rewarded ads are off. With no ad to show it fails
    /// and tells the player.
    virtual void ShowRewardedAd(const std::string& place, engine::Callback<> onComplete,
                                engine::Callback<> onFail = {});
    virtual bool IsRewardedAdReady(const std::string& place);
    virtual void RewardedAdOffer(const std::string& place);

    /// Shows it once the network has started, unless it was hidden meanwhile. The size is in dp.
    virtual void ShowBannerAd(int width = 320, int height = 50, bool forceShowMediation = false);
    virtual void HideBannerAd();
    bool ShouldShowBannerAds() const;
    kivo::BannerLoadStrategy BannerLoadStrategy() const;

    virtual void ShowMREC(const std::string& placement, kivo::AdScreenPosition position,
                          kivo::AdScreenPosition offset);
    virtual void HideMREC(const std::string& placement, kivo::AdScreenPosition position);

    /// One attempt at an app-open ad: for the first open, or else for a return from the background.
    virtual void ShowAOAAdsIfAvailable(bool isOpenAppAOA);
    /// Seconds from start-up in which the first app-open ad may still show.
    double LoadingTimeToShowAOA() const;
    /// Whether any app-open ad has been shown in this run.
    bool IsOpenedAOAFirstOpen() const { return isOpenedAOAFirstOpen_; }

    /// Opens the native overlay's popup or, while that is off or capped, shows an interstitial.
    virtual void ShowNativeOverlayInterAd(const std::string& placement, engine::Callback<bool> onComplete,
                                          bool isHidePreviousMrec);
    virtual void ShowNativeOverlayAd(kivo::AdViewPosition adViewPosition);
    virtual void HideNativeOverlayAd();

    /// When that popup last finished, in game time.
    double LastTimeShowNativeOverInterAd;

private:
    using ReadyTest = bool (kivo::IAdServices::*)(const std::string&) const;

    bool CanShowInterstitialAd(const std::string& place, bool force) const;
    kivo::IAdServices* FindReady(const All<kivo::IAdServices>& services, ReadyTest isReady,
                                 const std::string& operation, const std::string& place) const;
    engine::Task<> ShowInterstitialAfterBreak(kivo::IAdServices* service, std::string place,
                                              engine::Callback<bool> onFinished);
    void ShowInterstitialOn(kivo::IAdServices& service, const std::string& place,
                            engine::Callback<bool> onFinished);
    void FinishInterstitial(bool wasShown);

    engine::Task<> ShowBannerOnceStarted(int width, int height, bool forceShowMediation);
    void ShowCollapsibleBanner();
    void HideCollapsibleBanner();
    void HideMediationBanner();
    void OnBannerPresented();
    void OnCollapsibleBannerFailed();
    void ScheduleCollapsibleRefresh();
    engine::Task<> RefreshCollapsibleBanner(engine::Lifetime pending);

    engine::Task<> RefreshMREC(engine::Lifetime pending, std::string placement,
                               kivo::AdScreenPosition position, kivo::AdScreenPosition offset);
    void RemoveMREC(const std::string& placement, kivo::AdScreenPosition position,
                    void (kivo::IMRECAdService::*remove)(const std::string&), const char* operation);

    void CheckFirstOpen();
    void OnApplicationPause(const kivo::ApplicationPauseSignal& signal);
    engine::Task<> AttemptAppOpen(bool isFirstOpen);
    engine::Task<bool> TryShowAppOpen(bool isFirstOpen);
    bool TryShowResumeAd();
    bool TryShowReadyAppOpenAd(const std::string& placement);

    void MarkFullScreen() { isResumedFromAnotherServices_ = true; }
    engine::Task<> ClearFullScreenLater();

    kivo::ILogService& logService_;
    kivo::AdServicesConfig& config_;
    kivo::SignalBus& signalBus_;
    VeyraAdsController& adsController_;
    VeyraGameSessionDataController& sessionController_;
    ToastController& toastController_;
    VeyraLevelDataController& levelController_;
    kivo::ThirdPartiesConfig& thirdPartiesConfig_;
    kivo::IScreenManager& screenManager_;
    kivo::ICollapsibleBannerAd& collapsibleBannerAd_;
    kivo::IConsentInformation& consentInformation_;
    kivo::NativeOverlayWrapper& nativeOverlayWrapper_;

    const All<kivo::IAdServices> adServices_;
    const All<kivo::IMRECAdService> mrecAdServices_;
    const All<kivo::IAOAAdService> aoaAdServices_;
    std::shared_ptr<kivo::IAdServices> bannerAdService_;
    All<kivo::IAdServices> interstitialAdServices_;
    All<kivo::IAdServices> rewardedAdServices_;

    /// Unscaled seconds of play since the last interstitial.
    float totalNoAdsPlayingTime_ = 0;
    int totalInterstitialAdsShowedInSession_ = 0;
    engine::Callback<bool> onInterstitialFinishedAction_;
    /// An ad or a system dialog is, or just was, in front: coming back from it is not the player returning.
    bool isResumedFromAnotherServices_ = false;

    bool isShowBannerAd_ = false;
    bool isMediationBanner_ = false;
    bool previousCollapsibleBannerAdLoadedFail_ = false;
    bool isRefreshingCollapsible_ = false;
    engine::DateTime lastCollapsibleBannerChangeGuid_;
    engine::LifetimeSource collapsibleRefresh_;

    /// Empty unless one is showing.
    engine::Callback<> hideShownMREC_;
    engine::LifetimeSource mrecRefresh_;

    engine::DateTime startLoadingAOATime_;
    engine::DateTime startBackgroundTime_;
    bool isCheckedShowFirstOpen_ = false;
    bool isOpenedAOAFirstOpen_ = false;
    bool isFiredFirstOpenEligibleSignal_ = false;
    /// A first-open attempt is waiting for the consent form.
    bool isShowingAOA_ = false;

    DESCRIBE(VeyraAdServiceWrapper, (kivo::IInitializable, kivo::ITickable))
};

}  // namespace veyra
