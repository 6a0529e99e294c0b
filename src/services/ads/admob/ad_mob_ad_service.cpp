/*
 * Passes requests for banners and full-screen ads to the AdMob client and sends the client's
 * events back as signals, with payments going to analytics too. A banner view is created on the
 * first show, given its listeners and then loaded; later shows reuse it until it is destroyed. A
 * full-screen ad passes through a Slot: Load fills `held`, the show methods attach their listeners
 * to it, and Show moves it to `onScreen` until it closes or fails. Showing without a ready ad does
 * nothing, so a load has to succeed first.
 */
#include "services/ads/admob/ad_mob_ad_service.h"

#include "engine/core/console.h"
#include "framework/signals/signal_bus.h"
#include "services/ads/ad_placement_helper.h"
#include "services/ads/admob/ad_mob_reports.h"
#include "services/ads/banner_anchor.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"

namespace kivo {

namespace {

// Banners have no caller-supplied place, so these labels serve as both placement and format.
constexpr const char* kBanner = "BANNER";
constexpr const char* kCollapsible = "COLLAPSIBLE_BANNER";

// The ad info is filled in here in every case; Load and ListenToPayments dereference it without a
// check.
BaseAdsSignal Describe(const std::string& placement, const CrossPlatformValue& id, const char* format) {
    return {placement, AdMobInfo(id.DefaultValue(), format)};
}

double Now() {
    return engine::Time().Seconds(engine::TimeBase::Real);
}

}  // namespace

// The config and the services are kept by reference, so they must outlive this object.
AdMobAdService::AdMobAdService(sdk::IAdMobClient& client, const ThirdPartiesConfig& thirdPartiesConfig,
                               SignalBus& signalBus, IAnalyticServices& analyticService)
    : client_(client),
      config_(thirdPartiesConfig.AdSettings.AdMob),
      signalBus_(signalBus),
      analyticService_(analyticService) {}

std::string AdMobAdService::GetNewGuid() {
    return engine::GameRandom().NextUuid().ToString();
}

// The signal is copied when the listener is attached, so it goes out with the values of that
// moment. The lambda takes no arguments: whatever the event carries, such as a failure message, is
// dropped.
template <class Signal, class... Args>
void AdMobAdService::Relay(engine::Event<Args...>& event, Signal signal) {
    event.Add({this, [this, signal] { signalBus_.Fire(signal); }});
}

// Needs an `ad` with its info set. The ad is captured by value because callers pass a local that
// is gone by the time a payment arrives. Placement and currency are filled in before the event is
// fired and tracked, so both receivers get the same data.
void AdMobAdService::ListenToPayments(sdk::IAd& source, const BaseAdsSignal& ad) {
    source.paid.Add({this, [this, ad](const sdk::AdValue& value) {
                         AdsRevenueEvent event = AdMobRevenue(*ad.AdInfo, value);
                         event.NetworkPlacement = ad.Placement;
                         event.Currency = value.currency;
                         signalBus_.Fire(AdRevenueSignal{event});
                         analyticService_.Track(event);
                     }});
}

// Banner

void AdMobAdService::ShowBannerAd(BannerAdsPosition position, int width, int height) {
    // An existing view already has its listeners; attaching them again would send each signal
    // twice.
    if (bannerView_) {
        bannerView_->SetPosition(ToAdMobAdPosition(position));
        return bannerView_->Show();
    }
    const BaseAdsSignal ad = Describe(kBanner, config_.DefaultBannerAdId, kBanner);
    bannerView_ = client_.CreateBannerView(ad.AdInfo->AdUnitId, {width, height}, ToAdMobAdPosition(position));
    Relay(bannerView_->loaded, BannerAdLoadedSignal{ad});
    // Not done through Relay, which would lose the message.
    bannerView_->failedToLoad.Add({this, [this](const std::string& message) {
                                       signalBus_.Fire(BannerAdLoadFailedSignal{{kBanner}, message});
                                   }});
    Relay(bannerView_->opened, BannerAdPresentedSignal{kBanner});
    Relay(bannerView_->closed, BannerAdDismissedSignal{kBanner});
    Relay(bannerView_->clicked, BannerAdClickedSignal{ad});
    ListenToPayments(*bannerView_, ad);
    // Comes last, so that the outcome of the load cannot arrive before its listeners are attached.
    bannerView_->LoadAd({});
}

void AdMobAdService::HideBannedAd() {
    if (bannerView_) bannerView_->Hide();
}

void AdMobAdService::DestroyBannerAd() {
    // The member is emptied before Destroy runs, so the next ShowBannerAd creates and loads a new
    // view.
    if (bannerView_) std::exchange(bannerView_, nullptr)->Destroy();
}

// Full-screen ads

template <class LoadedSignal, class LoadFailedSignal>
void AdMobAdService::Load(Slot& slot, sdk::AdFormat format, const BaseAdsSignal& ad) {
    // Checks for a ready ad, not for a load under way: two calls in a row send two requests, and
    // the later result replaces the earlier.
    if (slot.IsReady()) return;
    // The slot can be captured by reference because it is a member of this service; the ad is a
    // caller's temporary and has to be copied.
    const auto onEnded = [this, &slot, ad,
                          startedAt = Now()](const sdk::LoadResult<sdk::IFullScreenAd>& result) {
        // Seconds to whole milliseconds: a load started at 12.5 and ended at 13.75 gives 1250.
        const int elapsed = static_cast<int>(std::lround((Now() - startedAt) * 1000));
        // Parentheses, as one of the failure signals takes its time as a float.
        if (result.error)
            return signalBus_.Fire(LoadFailedSignal(BaseAdsSignal{ad.Placement}, *result.error, elapsed));
        signalBus_.Fire(LoadedSignal{ad, elapsed});
        // What was held is either an ad that can no longer be shown or the result of an
        // overlapping load, and is destroyed so that it does not linger.
        if (const auto previous = std::exchange(slot.held, result.ad)) previous->Destroy();
    };
    client_.LoadAd(format, ad.AdInfo->AdUnitId, {this, onEnded});
}

// Expects `slot.held` to be set, which both callers ensure through IsReady. They attach their own
// listeners first, while the ad is still in `held`.
void AdMobAdService::Show(Slot& slot, const BaseAdsSignal& ad) {
    // Emptying `held` makes IsReady false at once, so the next ad can be loaded while this one is
    // on the screen.
    slot.onScreen = std::exchange(slot.held, nullptr);
    ListenToPayments(*slot.onScreen, ad);
    // Captures a raw pointer, because a shared_ptr stored in the ad's own events would keep the ad
    // alive. The comparison leaves `onScreen` alone if another ad has taken its place.
    const auto release = [&slot, shown = slot.onScreen.get()] {
        shown->Destroy();
        if (slot.onScreen.get() == shown) slot.onScreen.reset();
    };
    slot.onScreen->closed.Add({this, release});
    slot.onScreen->failedToShow.Add({this, release});
    slot.onScreen->Show();
}

std::optional<std::string> AdMobAdService::TryGetInterstitialPlacementId(const std::string& place) const {
    return AdPlacementHelper::TryGetPlacementId(place, config_.DefaultInterstitialAdId,
                                                config_.CustomInterstitialAdIds);
}

// One slot serves all placements: an ad loaded for "shop" also makes "level_end" ready, and the
// signals of the show then name "level_end".
void AdMobAdService::LoadInterstitialAd(const std::string& place) {
    Load<InterstitialAdLoadedSignal, InterstitialAdLoadFailedSignal>(
        interstitial_, sdk::AdFormat::Interstitial,
        Describe(place, config_.DefaultInterstitialAdId, "INTER"));
}

void AdMobAdService::ShowInterstitialAd(const std::string& place) {
    if (!interstitial_.IsReady()) return;
    const BaseAdsSignal ad = Describe(place, config_.DefaultInterstitialAdId, "INTER");
    sdk::IFullScreenAd& held = *interstitial_.held;
    Relay(held.opened, InterstitialAdDisplayedSignal{ad});
    Relay(held.closed, InterstitialAdClosedSignal{ad});
    // Carries the place but no ad info, and Relay drops the reason for the failure.
    Relay(held.failedToShow, InterstitialAdDisplayedFailedSignal{place});
    Relay(held.clicked, InterstitialAdClickedSignal{ad});
    Show(interstitial_, ad);
}

std::optional<std::string> AdMobAdService::TryGetRewardPlacementId(const std::string& place) const {
    return AdPlacementHelper::TryGetPlacementId(place, config_.DefaultRewardedAdId,
                                                config_.CustomRewardedAdIds);
}

void AdMobAdService::LoadRewardAds(const std::string& place) {
    Load<RewardedAdLoadedSignal, RewardedAdLoadFailedSignal>(
        rewarded_, sdk::AdFormat::Rewarded, Describe(place, config_.DefaultRewardedAdId, "REWARDED"));
}

// When no ad is ready, neither callback runs and no signal is sent, so callers should ask
// IsRewardedAdReady first.
void AdMobAdService::ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                                    engine::Callback<> onFailed) {
    if (!rewarded_.IsReady()) return;
    const BaseAdsSignal ad = Describe(place, config_.DefaultRewardedAdId, "REWARDED");
    // Reward, close and failure may each be reported for one ad, and the first to arrive wins.
    // With an earned reward the flag turns true and `onCompleted` runs; the close that follows
    // finds it true and returns, so `onFailed` does not run. It is shared because each listener
    // holds its own copy of the captures.
    const auto isSettled = std::make_shared<bool>(false);
    sdk::IFullScreenAd& held = *rewarded_.held;
    Relay(held.opened, RewardedAdDisplayedSignal{ad});
    Relay(held.clicked, RewardedAdClickedSignal{ad});
    Relay(held.paid, RewardedAdEligibleSignal{place});
    held.rewarded.Add({this, [this, ad, isSettled, onCompleted] {
                           if (std::exchange(*isSettled, true)) return;
                           signalBus_.Fire(RewardedAdCompletedSignal{ad});
                           signalBus_.Fire(RewardedAdClosedSignal{ad});
                           onCompleted();
                       }});
    held.closed.Add({this, [this, ad, isSettled, onFailed] {
                         if (std::exchange(*isSettled, true)) return;
                         // The callback runs before both signals here, after them for an earned
                         // reward, and between them for a failed show.
                         onFailed();
                         signalBus_.Fire(RewardedSkippedSignal{ad});
                         signalBus_.Fire(RewardedAdClosedSignal{ad});
                     }});
    // A failed show sends no RewardedAdClosedSignal, so a listener that waits for the end of an ad
    // must handle RewardedAdShowFailedSignal too.
    held.failedToShow.Add({this, [this, ad, isSettled, onFailed](const std::string& message) {
                               if (std::exchange(*isSettled, true)) return;
                               signalBus_.Fire(RewardedSkippedSignal{ad});
                               onFailed();
                               signalBus_.Fire(RewardedAdShowFailedSignal{ad, message});
                           }});
    Show(rewarded_, ad);
    // Says that the show was requested; RewardedAdDisplayedSignal tells that the ad opened.
    signalBus_.Fire(RewardedAdCalledSignal{ad});
}

// Collapsible banner

void AdMobAdService::ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition position) {
    if (config_.CollapsibleBannerAdId.DefaultValue().empty()) {
        return engine::LogInfo(
            "orvlog: ShowCollapsibleBannerAd - CollapsibleBannerAdId is null or empty. Please check the "
            "AdMob settings.");
    }
    // The id is read when a view is created, so a new one has no effect on an existing view until
    // that is destroyed and shown again.
    if (useNewGuid) collapsibleBannerGuid_ = GetNewGuid();
    if (collapsibleBannerView_) {
        collapsibleBannerView_->SetPosition(ToAdMobAdPosition(position));
        collapsibleBannerView_->Show();
        return engine::LogInfo("orvlog: ShowCollapsibleBannerAd - Show CollapsibleBanner.");
    }
    CreateCollapsibleBanner(position);
    engine::LogInfo("orvlog: ShowCollapsibleBannerAd - Load New CollapsibleBanner.");
}

void AdMobAdService::CreateCollapsibleBanner(BannerAdsPosition position) {
    const BaseAdsSignal ad = Describe(kCollapsible, config_.CollapsibleBannerAdId, kCollapsible);
    // The adaptive size is asked of the client at creation, and the view keeps it when it is shown
    // again later.
    const sdk::AdSize size =
        config_.IsAdaptiveBannerEnabled ? client_.AnchoredAdaptiveBannerSize() : sdk::kBannerSize;
    collapsibleBannerView_ = client_.CreateBannerView(ad.AdInfo->AdUnitId, size, ToAdMobAdPosition(position));

    sdk::IAdView& view = *collapsibleBannerView_;
    view.loaded.Add({this, [this, ad] {
                         signalBus_.Fire(CollapsibleBannerAdLoadedSignal{ad});
                         engine::LogInfo("orvlog: OnCollapsibleBannerLoaded");
                     }});
    view.failedToLoad.Add({this, [this](const std::string& message) {
                               engine::LogInfo(fmt::format("orvlog: OnCollapsibleBannerLoadFailed {} - {}",
                                                           kCollapsible, message));
                               signalBus_.Fire(CollapsibleBannerAdLoadFailedSignal{{kCollapsible}, message});
                           }});
    view.opened.Add({this, [this] {
                         engine::LogInfo("orvlog: OnCollapsibleBannerPresented");
                         signalBus_.Fire(CollapsibleBannerAdPresentedSignal{kCollapsible});
                     }});
    Relay(view.closed, CollapsibleBannerAdDismissedSignal{kCollapsible});
    Relay(view.clicked, CollapsibleBannerAdClickedSignal{ad});
    ListenToPayments(view, ad);
    // Any position but Bottom is sent as "top". The value belongs to the load request, so moving
    // the view later does not change it.
    view.LoadAd({{{"collapsible_request_id", collapsibleBannerGuid_},
                  {"collapsible", position == BannerAdsPosition::Bottom ? "bottom" : "top"}}});
}

void AdMobAdService::HideCollapsibleBannerAd() {
    if (collapsibleBannerView_) collapsibleBannerView_->Hide();
    engine::LogInfo("orvlog: HideCollapsibleBannerAd");
}

// The request id is kept, so a banner created afterwards without `useNewGuid` sends the same one.
void AdMobAdService::DestroyCollapsibleBannerAd() {
    if (collapsibleBannerView_) std::exchange(collapsibleBannerView_, nullptr)->Destroy();
    engine::LogInfo("orvlog: DestroyCollapsibleBannerAd");
}

}  // namespace kivo
