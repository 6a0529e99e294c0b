/*
 * Serves banner, MREC, interstitial, rewarded and app-open ads through one MAX client, and reports
 * what happens to them as signals. StartClient waits for the client and then runs one Init method
 * for each format, which registers its callbacks and, banners aside, creates or requests the first
 * ads. The callbacks share one lifetime, so they all end together. Full-screen shows keep their
 * placement in a member, from which the closing callbacks take it to fill their signals.
 */
#include "services/ads/applovin/app_lovin_ads_wrapper.h"

#include "engine/core/console.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "framework/text/bool_text.h"
#include "services/ads/ad_placement_helper.h"
#include "services/ads/ad_screen_position_extension.h"
#include "services/ads/ad_signals.h"
#include "services/ads/banner_anchor.h"

namespace kivo {

namespace {

using sdk::AdFormat;

/// The placement of the failed loads, which have none.
constexpr const char* kNoPlacement = "empty";

// A report without ad info yields a default MaxAdInfo, so callers can read the fields without a
// check.
sdk::MaxAdInfo DetailsOf(const sdk::MaxReport& report) {
    return report.adInfo.value_or(sdk::MaxAdInfo{});
}

// The ad unit is taken from the report itself, so it is right even when there is no ad info.
// ShowMREC relies on this with a report that holds nothing but the unit.
AdInfo InfoOf(const sdk::MaxReport& report, const char* format) {
    const sdk::MaxAdInfo ad = DetailsOf(report);
    return {"max", report.adUnitId, format, ad.networkName, ad.networkPlacement, ad.revenue};
}

}  // namespace

// Binds the handler to the listening lifetime, so it stops when Dispose ends that. A handler may
// take the report or no argument at all.
template <class Handler>
void AppLovinAdsWrapper::Listen(sdk::MaxCallbacks::Event& callback, Handler handler) {
    callback.Add({listening_.Get(), std::move(handler)});
}

// The handler keeps the format as a bare pointer, so it must outlive the registration; the callers
// pass string literals.
template <class Signal>
void AppLovinAdsWrapper::Relay(sdk::MaxCallbacks::Event& callback, const char* format) {
    Listen(callback, [this, format](const Report& ad) {
        signalBus_.Fire(Signal{DetailsOf(ad).placement, InfoOf(ad, format)});
    });
}

// The order matters: the key goes in before the client starts, and the formats are set up only
// once the client says it is initialized. The flag is set last, so IsAdsInitialized turns true
// only when the callbacks are in place. The wait has no time limit, so a client that never gets
// ready leaves the flag false.
engine::Task<> AppLovinAdsWrapper::StartClient(engine::Lifetime /*listening*/) {
    client_.SetSdkKey(settings_.SDKKey);
    client_.InitializeSdk();
    co_await engine::WaitUntil([this] { return client_.IsInitialized(); });
    InitBanner();
    InitMREC();
    InitInterstitial();
    InitRewarded();
    InitAOAAds();
    isInit_ = true;
    logService_.Log("orvlog: AppLovinAdsWrapper has been initialized!");
}

// Banner

void AppLovinAdsWrapper::InitBanner() {
    sdk::MaxCallbacks& on = client_.Callbacks(AdFormat::Banner);
    Relay<BannerAdLoadedSignal>(on.loaded, "BANNER");
    Listen(on.loadFailed, [this](const Report& ad) {
        signalBus_.Fire(BannerAdLoadFailedSignal{{kNoPlacement}, ad.errorMessage});
    });
    Relay<BannerAdClickedSignal>(on.clicked, "BANNER");
    Listen(on.expanded,
           [this](const Report& ad) { signalBus_.Fire(BannerAdPresentedSignal{DetailsOf(ad).placement}); });
    Listen(on.collapsed,
           [this](const Report& ad) { signalBus_.Fire(BannerAdDismissedSignal{DetailsOf(ad).placement}); });
}

std::optional<std::string> AppLovinAdsWrapper::BannerId() const {
    return AdPlacementHelper::TryGetPlacementId("", settings_.DefaultBannerAdId, settings_.CustomBannerAdIds);
}

void AppLovinAdsWrapper::ShowBannerAd(BannerAdsPosition position, int width, int height) {
    const auto id = BannerId();
    if (!id || IsRemoveAds()) return;
    // An unchanged position and size needs only the Show below. Going from 320 by 50 to 320 by 90
    // rebuilds the banner, although CreateBanner is given just the width. An empty banner_ equals
    // no pair, so the first show takes this path too.
    if (const std::pair wanted(position, BannerSize{width, height}); banner_ != wanted) {
        DestroyBannerAd();
        CreateBanner(*id, position, width);
        // Must follow DestroyBannerAd, which resets this member.
        banner_ = wanted;
    }
    client_.Show(AdFormat::Banner, *id);
}

void AppLovinAdsWrapper::CreateBanner(const std::string& id, BannerAdsPosition position, int width) {
    client_.Create(AdFormat::Banner, id, ToAnchor(position, sdk::AdAnchor::Center));
    // The requested width applies only to a banner of fixed size; an adaptive one ignores it here.
    if (!settings_.IsAdaptiveBanner) {
        client_.SetBannerExtraParameter(id, "adaptive_banner", "false");
        client_.SetBannerWidth(id, width);
    }
    client_.SetBannerBackgroundColor(id, {1, 1, 1, 0});
}

// Leaves banner_ set, so that showing the same position and size again reuses the hidden banner.
void AppLovinAdsWrapper::HideBannedAd() {
    if (const auto id = BannerId()) client_.Hide(AdFormat::Banner, *id);
}

void AppLovinAdsWrapper::DestroyBannerAd() {
    if (const auto id = BannerId()) client_.Destroy(AdFormat::Banner, *id);
    // Forgetting the banner makes the next show create it again, even at the same position and
    // size.
    banner_.reset();
}

// MREC. Its signals carry the ad unit as their placement, and only the display one carries the ad's details.

void AppLovinAdsWrapper::InitMREC() {
    CreateAllMRecs();
    sdk::MaxCallbacks& on = client_.Callbacks(AdFormat::Mrec);
    Listen(on.loaded, [this](const Report& ad) {
        client_.StartMRecAutoRefresh(ad.adUnitId);
        signalBus_.Fire(MRecAdLoadedSignal{ad.adUnitId});
    });
    // A failed load turns auto refresh off and asks for the unit directly; the loaded callback
    // turns refresh on again.
    Listen(on.loadFailed, [this](const Report& ad) {
        client_.StopMRecAutoRefresh(ad.adUnitId);
        client_.Load(AdFormat::Mrec, ad.adUnitId);
        signalBus_.Fire(MRecAdLoadFailedSignal{ad.adUnitId});
    });
    Listen(on.clicked, [this](const Report& ad) { signalBus_.Fire(MRecAdClickedSignal{ad.adUnitId}); });
}

// Only a placement with its own entry has an MREC unit: unlike the other lookups, this one is
// given no default.
std::optional<std::string> AppLovinAdsWrapper::MRecId(const std::string& placement) const {
    const auto entry = settings_.MRECAdIds.find(AdPlacement::PlacementWithName(placement));
    if (entry == settings_.MRECAdIds.end()) return std::nullopt;
    return entry->second.DefaultValue();
}

void AppLovinAdsWrapper::CreateAllMRecs() {
    for (const auto& [placement, unit] : settings_.MRECAdIds) {
        const std::string id = unit.DefaultValue();
        // Placements may share a unit, which must be created once. Two placements with the same id
        // give one Create call and one entry in the list, and a later call of this method skips
        // both.
        if (std::ranges::count(idMRecCreating_, id) > 0) continue;
        idMRecCreating_.push_back(id);
        logService_.Log(fmt::format("Check max init {}", BoolText(client_.IsInitialized())));
        client_.Create(AdFormat::Mrec, id, sdk::AdAnchor::Bottom);
    }
}

bool AppLovinAdsWrapper::IsMRECReady(const std::string& placement, AdScreenPosition, AdScreenPosition) {
    const auto id = MRecId(placement);
    engine::LogInfo(fmt::format("orvLog: ApplovinAdsWrapper isMRECReady: {}, placement: {}, adsId: {}",
                                BoolText(id.has_value()), placement, id.value_or("")));
    return id.has_value();
}

void AppLovinAdsWrapper::ShowMREC(const std::string& placement, AdScreenPosition position,
                                  AdScreenPosition offset) {
    using namespace AdScreenPositionExtension;
    // Brings back any unit that DestroyMREC took off the list, so a destroyed MREC can be shown
    // again.
    CreateAllMRecs();
    const auto id = MRecId(placement);
    if (!id) return;
    // No report from the client exists at this point, so one is built with the ad unit alone, and
    // the network and revenue fields keep their defaults.
    signalBus_.Fire(MRecAdDisplayedSignal{*id, InfoOf({.adUnitId = *id}, "MREC")});
    const AdScreenPosition corner =
        ToApplovinPosition(CanvasToEngineCoordinateSystem(position), client_.ScreenDensity());
    // The screen density enters only into the corner's conversion; the offset just has its y
    // flipped before it is added.
    client_.UpdateMRecPosition(*id, corner + FlipY(offset));
    client_.Show(AdFormat::Mrec, *id);
}

void AppLovinAdsWrapper::HideMREC(const std::string& placement) {
    if (const auto id = MRecId(placement)) HideMRecUnit(*id);
}

void AppLovinAdsWrapper::HideAllMREC() {
    // Works on a copy, because a listener of the dismissed signal may call DestroyMREC, which
    // erases from the list and would upset the loop. Every created unit is signalled, whether it
    // was on screen or not.
    for (const std::string& id : std::vector(idMRecCreating_)) HideMRecUnit(id);
}

void AppLovinAdsWrapper::HideMRecUnit(const std::string& id) {
    signalBus_.Fire(MRecAdDismissedSignal{id});
    client_.Hide(AdFormat::Mrec, id);
}

void AppLovinAdsWrapper::DestroyMREC(const std::string& placement) {
    const auto id = MRecId(placement);
    if (!id) return;
    // Off the list, the unit counts as not created, and CreateAllMRecs will make it again. Other
    // placements with the same unit lose their view as well.
    std::erase(idMRecCreating_, *id);
    signalBus_.Fire(MRecAdDismissedSignal{*id});
    client_.Destroy(AdFormat::Mrec, *id);
}

// Interstitial

void AppLovinAdsWrapper::InitInterstitial() {
    sdk::MaxCallbacks& on = client_.Callbacks(AdFormat::Interstitial);
    Listen(on.hidden, [this](const Report& ad) {
        // Copied because a listener of the closed signal may show another interstitial, which
        // would change the member before the reload reads it.
        const std::string place = currentShowingInterstitial_;
        signalBus_.Fire(InterstitialAdClosedSignal{place, InfoOf(ad, "INTER")});
        LoadInterstitialAd(place);
    });
    Relay<InterstitialAdDisplayedSignal>(on.displayed, "INTER");
    Listen(on.displayFailed,
           [this] { signalBus_.Fire(InterstitialAdDisplayedFailedSignal{currentShowingInterstitial_}); });
    Listen(on.loaded, [this](const Report& ad) {
        const sdk::MaxAdInfo details = DetailsOf(ad);
        signalBus_.Fire(
            InterstitialAdLoadedSignal{{details.placement, InfoOf(ad, "INTER")}, details.latencyMillis});
    });
    // The failed load is named by its ad unit in the placement field, where banners and rewarded
    // ads send kNoPlacement.
    Listen(on.loadFailed, [this](const Report& ad) {
        signalBus_.Fire(
            InterstitialAdLoadFailedSignal{{ad.adUnitId}, ad.errorMessage, ad.errorLatencyMillis});
    });
    Relay<InterstitialAdClickedSignal>(on.clicked, "INTER");
    // Requested after the callbacks are registered, so that the result of this first load is
    // reported too.
    LoadInterstitialAd("");
}

std::optional<std::string> AppLovinAdsWrapper::TryGetInterstitialPlacementId(const std::string& place) const {
    return AdPlacementHelper::TryGetPlacementId(place, settings_.DefaultInterstitialAdId,
                                                settings_.CustomInterstitialAdIds);
}

bool AppLovinAdsWrapper::IsInterstitialAdReady(const std::string& place) const {
    const auto id = TryGetInterstitialPlacementId(place);
    return id && client_.IsReady(AdFormat::Interstitial, *id);
}

void AppLovinAdsWrapper::LoadInterstitialAd(const std::string& place) {
    if (const auto id = TryGetInterstitialPlacementId(place)) client_.Load(AdFormat::Interstitial, *id);
}

void AppLovinAdsWrapper::ShowInterstitialAd(const std::string& place) {
    const auto id = TryGetInterstitialPlacementId(place);
    if (!id) return;
    // The client is given the placement as well, since the relayed displayed and clicked signals
    // read it back from the ad's details.
    client_.Show(AdFormat::Interstitial, *id, place);
    currentShowingInterstitial_ = place;
}

// Rewarded

void AppLovinAdsWrapper::InitRewarded() {
    sdk::MaxCallbacks& on = client_.Callbacks(AdFormat::Rewarded);
    Listen(on.hidden, [this](const Report& ad) { OnRewardedHidden(ad); });
    // Only noted here: the outcome is settled when the ad is hidden, so the player is back in the
    // game by then.
    Listen(on.receivedReward, [this] { isRewardEarned_ = true; });
    Listen(on.loaded, [this](const Report& ad) {
        const sdk::MaxAdInfo details = DetailsOf(ad);
        signalBus_.Fire(
            RewardedAdLoadedSignal{{details.placement, InfoOf(ad, "REWARDED")}, details.latencyMillis});
    });
    Listen(on.loadFailed, [this](const Report& ad) {
        signalBus_.Fire(RewardedAdLoadFailedSignal{
            {kNoPlacement}, ad.errorMessage, static_cast<float>(ad.errorLatencyMillis)});
    });
    Relay<RewardedAdClickedSignal>(on.clicked, "REWARDED");
    Relay<RewardedAdDisplayedSignal>(on.displayed, "REWARDED");
    Listen(on.displayFailed, [this](const Report& ad) {
        // An ad that could not be displayed settles the waiting callbacks as not earned.
        rewardCallbacks_.Settle(false);
        signalBus_.Fire(RewardedAdShowFailedSignal{{ad.adUnitId, InfoOf(ad, "REWARDED")}, ad.errorMessage});
    });
    LoadRewardAds("");
}

// Takes the placement and the earned flag into locals before settling, because a callback may
// start another show and change both members. With a reward received, isEarned is true and the
// member is false again, and the signals are completed, then closed; without one, skipped takes
// the place of completed.
void AppLovinAdsWrapper::OnRewardedHidden(const Report& report) {
    const BaseAdsSignal ad{currentShowingRewarded_, InfoOf(report, "REWARDED")};
    const bool isEarned = std::exchange(isRewardEarned_, false);
    rewardCallbacks_.Settle(isEarned);
    if (isEarned) {
        signalBus_.Fire(RewardedAdCompletedSignal{ad});
    } else {
        signalBus_.Fire(RewardedSkippedSignal{ad});
    }
    // The reload uses the placement copied above, so it concerns the ad just closed even if
    // another show has begun.
    LoadRewardAds(ad.Placement);
    signalBus_.Fire(RewardedAdClosedSignal{ad});
}

std::optional<std::string> AppLovinAdsWrapper::TryGetRewardPlacementId(const std::string& place) const {
    return AdPlacementHelper::TryGetPlacementId(place, settings_.DefaultRewardedAdId,
                                                settings_.CustomRewardedAdIds);
}

bool AppLovinAdsWrapper::IsRewardedAdReady(const std::string& place) const {
    const auto id = TryGetRewardPlacementId(place);
    return id && client_.IsReady(AdFormat::Rewarded, *id);
}

void AppLovinAdsWrapper::LoadRewardAds(const std::string& place) {
    if (const auto id = TryGetRewardPlacementId(place)) client_.Load(AdFormat::Rewarded, *id);
}

void AppLovinAdsWrapper::ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                                        engine::Callback<> onFailed) {
    rewardCallbacks_ = {std::move(onCompleted), std::move(onFailed)};
    const auto id = TryGetRewardPlacementId(place);
    if (!id) return;
    // Without this, a reward flag left from an earlier ad would make this one count as earned even
    // if it is skipped.
    isRewardEarned_ = false;
    client_.Show(AdFormat::Rewarded, *id, place);
    currentShowingRewarded_ = place;
}

// App open

void AppLovinAdsWrapper::InitAOAAds() {
    const std::string id = settings_.DefaultAOAAdId.DefaultValue();
    // With no ad unit, app-open ads stay off: no callback is registered, nothing is loaded, and
    // IsAOAReady answers false.
    if (id.empty()) return;
    logService_.Log("orvlog: applovin: InitAOAAds");

    sdk::MaxCallbacks& on = client_.Callbacks(AdFormat::AppOpen);
    // The id is captured by value, since the local ends with this method while the callback lives
    // on.
    Listen(on.hidden, [this, id](const Report& ad) {
        logService_.Log("orvlog: OnAppOpenDismissedEvent: " + ad.adUnitId);
        signalBus_.Fire(AppOpenFullScreenContentClosedSignal{aoaAdPlacement_, InfoOf(ad, "AOA")});
        client_.Load(AdFormat::AppOpen, id);
        isShowingAOAAd_ = false;
    });
    Listen(on.loaded, [this](const Report& ad) {
        logService_.Log("orvlog: OnAppOpenLoadedEvent: " + ad.adUnitId);
        signalBus_.Fire(AppOpenLoadedSignal{ad.adUnitId, InfoOf(ad, "AOA")});
    });
    Listen(on.loadFailed, [this](const Report& ad) {
        logService_.Log("orvlog: OnAppOpenLoadFailedEvent: " + ad.errorMessage);
        signalBus_.Fire(AppOpenLoadFailedSignal{ad.adUnitId});
    });
    Listen(on.clicked, [this](const Report& ad) {
        logService_.Log("orvlog: OnAppOpenClickedEvent: " + ad.adUnitId);
        signalBus_.Fire(AppOpenClickedSignal{aoaAdPlacement_, InfoOf(ad, "AOA")});
    });
    Listen(on.displayed, [this](const Report& ad) {
        logService_.Log("orvlog: OnAppOpenDisplayedEvent: " + ad.adUnitId);
        signalBus_.Fire(AppOpenFullScreenContentOpenedSignal{aoaAdPlacement_, InfoOf(ad, "AOA")});
        // Set only when the ad is really on screen, so a failed display has no flag to clear.
        isShowingAOAAd_ = true;
    });
    Listen(on.displayFailed, [this](const Report& ad) {
        logService_.Log("orvlog: OnAppOpenDisplayFailedEvent: " + ad.errorMessage);
        signalBus_.Fire(AppOpenFullScreenContentFailedSignal{{aoaAdPlacement_}, ad.errorMessage});
    });
    client_.Load(AdFormat::AppOpen, id);
}

bool AppLovinAdsWrapper::IsAOAReady() const {
    const std::string id = settings_.DefaultAOAAdId.DefaultValue();
    // The flag is needed besides the client's answer: ShowAOAAds requests the next ad at once, so
    // one may be ready while another is still on screen.
    return !id.empty() && client_.IsReady(AdFormat::AppOpen, id) && !isShowingAOAAd_;
}

void AppLovinAdsWrapper::ShowAOAAds(const std::string& placement) {
    // Stored before the show, so that the displayed callback already finds the placement of this
    // ad.
    aoaAdPlacement_ = placement;
    const std::string id = settings_.DefaultAOAAdId.DefaultValue();
    client_.Show(AdFormat::AppOpen, id);
    client_.Load(AdFormat::AppOpen, id);
}

}  // namespace kivo
