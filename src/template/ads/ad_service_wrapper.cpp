// The choice of networks, interstitials and rewarded ads. Banners and app-open ads have sources of their own.

#include "template/ads/ad_service_wrapper.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "framework/application/application_signals.h"
#include "framework/logging/log_service.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/subscribe_to_each.h"
#include "framework/text/bool_text.h"
#include "services/ads/ad_services.h"
#include "services/ads/ad_signals.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/config/third_parties_config.h"
#include "template/ads/ad_service_order.h"
#include "template/ads/ads_controller.h"
#include "template/ads/break_ads_popup.h"
#include "template/permissions/permission_service.h"
#include "template/progress/level_data_controller.h"
#include "template/session/game_session_data_controller.h"
#include "template/toast/toast_controller.h"

namespace veyra {
namespace {

using kivo::BoolText;
using kivo::IAdServices;
using Services = VeyraAdServiceWrapper::All<IAdServices>;

/// A frame this long was spent in the background or behind an ad, not in play.
constexpr float kLongestPlayedFrame = 1;
/// The system's resume can arrive a little after the ad's own end.
constexpr double kFullScreenLingerSeconds = 1;

// Sorts the networks for one type of ad, smallest rank first. With A ranked 2, B unranked and C
// ranked 1, the result is B (0), C (1), A (2).
Services Ranked(const Services& services, AdType adType,
                const VeyraAdServiceWrapper::All<AdServiceOrder>& orders) {
    std::map<std::type_index, int> rankOf;
    for (const auto& order : orders) {
        // Orders for other ad types are skipped before the emplace, so one network may have a rank
        // for each type. A second rank for the same type makes emplace report false, and this
        // throws.
        if (order->AdType == adType && !rankOf.emplace(order->ServiceType, order->Order).second) {
            throw engine::ArgumentError("An ad service has two orders for one type of ad");
        }
    }
    std::multimap<int, std::shared_ptr<IAdServices>> byRank;
    for (const auto& service : services) {
        // typeid needs a reference to the object to give the concrete network's type, which is
        // what the orders are keyed by.
        const IAdServices& network = *service;
        // The lookup inserts 0 for a network without a rank. A multimap keeps equal ranks in
        // insertion order, so ties stay in the order of registration.
        byRank.emplace(rankOf[typeid(network)], service);
    }
    const auto ranked = byRank | std::views::values;
    return {ranked.begin(), ranked.end()};
}

/// The ad unit is not known yet, so the placement stands in for it.
kivo::AdInfo CalledAd(const IAdServices& service, const std::string& place, const char* format) {
    return {.AdPlatform = service.AdPlatform(), .AdUnitId = place, .AdFormat = format};
}

bool Contains(const std::vector<std::string>& places, const std::string& place) {
    return std::ranges::find(places, place) != places.end();
}

}  // namespace

VeyraAdServiceWrapper::VeyraAdServiceWrapper(
    kivo::ILogService& logService, kivo::AdServicesConfig& adServicesConfig, kivo::SignalBus& signalBus,
    All<IAdServices> adServices, All<kivo::IMRECAdService> mrecAdServices, VeyraAdsController& adsController,
    VeyraGameSessionDataController& sessionController, All<kivo::IAOAAdService> aoaAdServices,
    ToastController& toastController, VeyraLevelDataController& levelController,
    kivo::ThirdPartiesConfig& thirdPartiesConfig, kivo::IScreenManager& screenManager,
    kivo::ICollapsibleBannerAd& collapsibleBannerAd, All<AdServiceOrder> adServiceOrders,
    kivo::IConsentInformation& consentInformation, kivo::NativeOverlayWrapper& nativeOverlayWrapper)
    : LastTimeShowNativeOverInterAd(engine::Time().Seconds()),
      logService_(logService),
      config_(adServicesConfig),
      signalBus_(signalBus),
      adsController_(adsController),
      sessionController_(sessionController),
      toastController_(toastController),
      levelController_(levelController),
      thirdPartiesConfig_(thirdPartiesConfig),
      screenManager_(screenManager),
      collapsibleBannerAd_(collapsibleBannerAd),
      consentInformation_(consentInformation),
      nativeOverlayWrapper_(nativeOverlayWrapper),
      adServices_(std::move(adServices)),
      mrecAdServices_(std::move(mrecAdServices)),
      aoaAdServices_(std::move(aoaAdServices)) {
    // Has to come before the front() below, which is undefined on an empty list.
    if (adServices_.empty()) throw engine::InvalidOperationError("No ad service is registered");
    // Banners keep just the first network in rank, while the other two types keep the whole ranked
    // list so that a later network can step in.
    bannerAdService_ = Ranked(adServices_, AdType::Banner, adServiceOrders).front();
    interstitialAdServices_ = Ranked(adServices_, AdType::Interstitial, adServiceOrders);
    rewardedAdServices_ = Ranked(adServices_, AdType::Rewarded, adServiceOrders);
}

void VeyraAdServiceWrapper::Initialize() {
    using namespace kivo;
    using Self = VeyraAdServiceWrapper;

    // Both ends of an interstitial go through FinishInterstitial, which passes the outcome to the
    // stored callback.
    signalBus_.Subscribe<InterstitialAdClosedSignal>({this, [this] { FinishInterstitial(true); }});
    signalBus_.Subscribe<InterstitialAdDisplayedFailedSignal>({this, [this] { FinishInterstitial(false); }});
    // Counted when an ad is displayed, not when it is requested, so a failed ad does not lift the
    // first delay in CanShowInterstitialAd.
    signalBus_.Subscribe<InterstitialAdDisplayedSignal>(
        {this, [this] { ++totalInterstitialAdsShowedInSession_; }});
    signalBus_.Subscribe<BannerAdPresentedSignal>({this, &Self::OnBannerPresented});
    signalBus_.Subscribe<ApplicationPauseSignal>({this, &Self::OnApplicationPause});
    signalBus_.Subscribe<CollapsibleBannerAdLoadFailedSignal>({this, &Self::OnCollapsibleBannerFailed});
    signalBus_.Subscribe<CollapsibleBannerAdDismissedSignal>({this, &Self::ScheduleCollapsibleRefresh});

    // These signals put something in front of the game, so the next resume must not count as the
    // player coming back.
    SubscribeToEach<InterstitialAdDisplayedSignal, RewardedAdDisplayedSignal,
                    AppOpenFullScreenContentOpenedSignal, AttDisplayedSignal, OnRequestPermissionStartSignal>(
        signalBus_, this, [this] { MarkFullScreen(); });
    // Failures are listed beside the closings because ShowInterstitialOn and ShowRewardedAd raise
    // the flag before anything is displayed.
    SubscribeToEach<InterstitialAdClosedSignal, InterstitialAdDisplayedFailedSignal, RewardedAdClosedSignal,
                    RewardedAdShowFailedSignal, RewardInterstitialAdClosedSignal,
                    AppOpenFullScreenContentClosedSignal, AppOpenFullScreenContentFailedSignal,
                    AttClosedSignal, OnRequestPermissionCompleteSignal>(signalBus_, this,
                                                                        [this] { ClearFullScreenLater(); });

    startLoadingAOATime_ = engine::Time().Now();
}

void VeyraAdServiceWrapper::Tick() {
    const float frame = engine::Time().UnscaledDelta();
    // A 0.02 s frame is added, while a 30 s frame after a return from the background adds nothing.
    // A frame of exactly 1 s is dropped too.
    if (frame < kLongestPlayedFrame) totalNoAdsPlayingTime_ += frame;
    CheckFirstOpen();
}

// One network that reports ads as removed is enough to remove them for all.
bool VeyraAdServiceWrapper::IsRemovedAds() const {
    return std::ranges::any_of(adServices_, &IAdServices::IsRemoveAds);
}

// The callers do not await this, so they go on at once and the flag falls later.
engine::Task<> VeyraAdServiceWrapper::ClearFullScreenLater() {
    co_await engine::Delay(kFullScreenLingerSeconds);
    isResumedFromAnotherServices_ = false;
}

// Returns the first ready network in the order of the given list, or null if none is ready. The
// pointer does not own the network; the lists of this wrapper keep it alive.
IAdServices* VeyraAdServiceWrapper::FindReady(const All<IAdServices>& services, ReadyTest isReady,
                                              const std::string& operation, const std::string& place) const {
    IAdServices* chosen = nullptr;
    std::string survey;
    for (const auto& service : services) {
        IAdServices& network = *service;
        const bool hasAd = (network.*isReady)(place);
        // The loop goes on after a choice is made, so that the log shows the state of every
        // network.
        if (hasAd && !chosen) chosen = &network;
        survey += fmt::format("{}{}: {}", survey.empty() ? "" : ", ", engine::ShortName(typeid(network)),
                              BoolText(hasAd));
    }
    const std::string subject = fmt::format("orvlog: {} {} - ", operation, place);
    logService_.Log(subject + survey);
    if (chosen) logService_.Log(subject + engine::ShortName(typeid(*chosen)));
    return chosen;
}

// Asks about loaded ads only. ShowInterstitialAd can still refuse on level, pacing or settings
// when this is true.
bool VeyraAdServiceWrapper::IsInterstitialAdReady(const std::string& place) {
    return std::ranges::any_of(adServices_,
                               [&](const auto& service) { return service->IsInterstitialAdReady(place); });
}

// Applies the rules that do not depend on a network: first those that `force` cannot lift, then
// the two checks of time.
bool VeyraAdServiceWrapper::CanShowInterstitialAd(const std::string& place, bool force) const {
    const auto& allowed = config_.InterstitialAdActivePlacements;
    const bool isEnabled =
        config_.EnableInterstitialAd && (Contains(allowed, "") || Contains(allowed, place));
    const int level = levelController_.CurrentLevel();
    logService_.Log(
        fmt::format("orvlog: ShowInterstitialAd1 {} force {} EnableInterstitialAd {} CurrentLevel {} "
                    "InterstitialAdStartLevel {}",
                    place, BoolText(force), BoolText(isEnabled), level, config_.InterstitialAdStartLevel));
    // Stands before the checks of time, so `force` does not get past removed ads, a disabled
    // placement or a low level. A player exactly at the start level passes.
    if (IsRemovedAds() || !isEnabled || level < config_.InterstitialAdStartLevel) return false;

    int interval = config_.InterstitialAdInterval;
    for (const auto& [placement, capping] : thirdPartiesConfig_.AdSettings.CustomInterstitialCappingTime) {
        // A placement's own capping replaces the general interval, even with 0, which means no
        // wait. With an interval of 30, a capping of 60 gives 60 and a capping of -1 leaves 30.
        if (placement == place && capping.AndroidCapping >= 0) interval = capping.AndroidCapping;
    }
    // An OpenTime of 1 or less takes the first-install style delay setting,
    // DelayFirstInterstitialAdInterval; from 2 on the new-session one applies.
    const int firstDelay = sessionController_.OpenTime() <= 1 ? config_.DelayFirstInterstitialAdInterval
                                                              : config_.DelayFirstInterNewSession;
    const bool isTooSoon = totalNoAdsPlayingTime_ < static_cast<float>(interval);
    const bool isBeforeFirstDelay = totalNoAdsPlayingTime_ < static_cast<float>(firstDelay);
    logService_.Log(fmt::format("orvlog: ShowInterstitialAd2 {} force {} check1 {} check2 {}", place,
                                BoolText(force), BoolText(isTooSoon), BoolText(isBeforeFirstDelay)));

    // The first delay counts only until one interstitial has been displayed in the session. With
    // an interval of 30, a first delay of 60 and 45 seconds played, the first ad is refused, but a
    // later one is due.
    const bool isDue = !isTooSoon && (totalInterstitialAdsShowedInSession_ > 0 || !isBeforeFirstDelay);
    if (isDue || force) return true;
    logService_.Warning("InterstitialAd was not passed interval");
    return false;
}

bool VeyraAdServiceWrapper::ShowInterstitialAd(const std::string& place,
                                               engine::Callback<bool> onShowInterstitialFinished,
                                               bool force) {
    if (!CanShowInterstitialAd(place, force)) {
        onShowInterstitialFinished(false);
        return false;
    }
    // Fired once the rules allow an ad and before any network is asked, so it is also sent when
    // nothing is loaded.
    signalBus_.Fire(kivo::InterstitialAdEligibleSignal{{place}});

    IAdServices* service =
        FindReady(interstitialAdServices_, &IAdServices::IsInterstitialAdReady, "ShowInterstitialAd", place);
    if (!service) {
        logService_.Warning("orvlog: ShowInterstitialAd - InterstitialAd was not loaded");
        onShowInterstitialFinished(false);
        return false;
    }
    if (thirdPartiesConfig_.AdSettings.EnableBreakAds) {
        // Not awaited: the caller gets true while the popup is still opening, and a later failure
        // reaches it only through the callback.
        ShowInterstitialAfterBreak(service, place, std::move(onShowInterstitialFinished));
    } else {
        ShowInterstitialOn(*service, place, std::move(onShowInterstitialFinished));
    }
    return true;
}

// The placement is a copy because this coroutine outlives the call that started it. The network
// pointer stays valid through the wrapper's own lists.
engine::Task<> VeyraAdServiceWrapper::ShowInterstitialAfterBreak(IAdServices* service, std::string place,
                                                                 engine::Callback<bool> onFinished) {
    const engine::TaskStatus opening = co_await screenManager_.OpenScreen<BreakAdsPopupPresenter>().Ended();
    const bool isAnnounced = opening == engine::TaskStatus::Succeeded;
    if (isAnnounced) {
        // Unscaled, so the announcement also runs out while the game's time scale is zero.
        co_await engine::Delay(thirdPartiesConfig_.AdSettings.TimeDelayShowInterBreakAds,
                               engine::TimeBase::Unscaled);
    }

    // A network whose ad has gone meanwhile would report nothing, and input would stay locked.
    if (!isAnnounced || !service->IsInterstitialAdReady(place)) {
        ClearFullScreenLater();
        // The callback has not been stored yet, so FinishInterstitial could not reach it and it is
        // called directly.
        onFinished(false);
        co_return;
    }
    // Nobody awaits this task, so an exception that left it would not reach the caller of
    // ShowInterstitialAd.
    try {
        ShowInterstitialOn(*service, place, std::move(onFinished));
    } catch (...) {
        logService_.Exception(std::current_exception());
        // The callback was moved into ShowInterstitialOn and stored there. This signal makes
        // FinishInterstitial call it with false, and also starts the clearing of the full-screen
        // flag.
        signalBus_.Fire(kivo::InterstitialAdDisplayedFailedSignal{{place}});
    }
}

void VeyraAdServiceWrapper::ShowInterstitialOn(IAdServices& service, const std::string& place,
                                               engine::Callback<bool> onFinished) {
    // Restarts the interval at the request, so an ad that then fails to display also makes the
    // next one wait.
    totalNoAdsPlayingTime_ = 0;
    // Stored before the network is called, so that an end reported from inside that call finds it.
    onInterstitialFinishedAction_ = std::move(onFinished);
    signalBus_.Fire(kivo::InterstitialAdCalledSignal{{place, CalledAd(service, place, "INTER")}});
    adsController_.UpdateWatchedInterstitialAds();
    // Raised ahead of the displayed signal, which covers a pause that comes before the network has
    // reported anything.
    MarkFullScreen();
    service.ShowInterstitialAd(place);
}

void VeyraAdServiceWrapper::FinishInterstitial(bool wasShown) {
    // Taken out first: the callback may start the next interstitial.
    std::exchange(onInterstitialFinishedAction_, {})(wasShown);
    // Drops the time that was counted while the ad was up, so the interval runs from its closing.
    if (wasShown) totalNoAdsPlayingTime_ = 0;
}

bool VeyraAdServiceWrapper::IsRewardedAdReady(const std::string& place) {
    return std::ranges::any_of(adServices_,
                               [&](const auto& service) { return service->IsRewardedAdReady(place); });
}

// Only reports that a rewarded ad was offered; it neither checks for one nor shows one.
void VeyraAdServiceWrapper::RewardedAdOffer(const std::string& place) {
    signalBus_.Fire(kivo::RewardedAdOfferSignal{{place}});
}

void VeyraAdServiceWrapper::ShowRewardedAd(const std::string& place, engine::Callback<> onComplete,
                                           engine::Callback<> onFail) {
    // The reward is given without an ad, so no signal is fired, no watched ad is counted and the
    // interstitial interval is left alone.
    if (!config_.EnableRewardedAd || Contains(config_.RewardedAdFreePlacements, place)) return onComplete();
    // As with interstitials, this comes before the search for a network, so it counts requests
    // that find no ad too.
    signalBus_.Fire(kivo::RewardedAdEligibleSignal{{place}});

    IAdServices* service =
        FindReady(rewardedAdServices_, &IAdServices::IsRewardedAdReady, "ShowRewardedAd", place);
    if (!service) {
        logService_.Warning("Rewarded was not loaded");
        // The caller hears of the failure before the toast appears.
        onFail();
        toastController_.ShowToast("There is no Ads!");
        return;
    }
    signalBus_.Fire(kivo::RewardedAdCalledSignal{{place, CalledAd(*service, place, "REWARDED")}});
    adsController_.UpdateWatchedRewardedAds();
    MarkFullScreen();
    // Holds its own copy of onComplete, since the network calls it after this method has returned.
    const auto reward = [this, onComplete] {
        onComplete();
        // Part of the reward callback, so an ad that fails leaves the interstitial interval as it
        // was. When the setting is on, the next interstitial waits a full interval after the
        // reward.
        if (config_.ResetInterAdIntervalAfterRewardAd) totalNoAdsPlayingTime_ = 0;
    };
    // The failure callback goes straight to the network; unlike an interstitial's, neither
    // callback is stored in this class.
    service->ShowRewardedAd(place, {this, reward}, std::move(onFail));
}

}  // namespace veyra
