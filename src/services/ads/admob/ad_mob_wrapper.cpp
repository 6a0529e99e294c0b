/*
 * Starts the AdMob client and runs two kinds of ads on it: one app-open ad, loaded in advance, and
 * medium rectangles. Initialize checks the settings, starts the client and then requests the
 * app-open ad; ShowAOAAds uses that up and requests the next, and a failed load is retried after a
 * growing delay. Medium rectangles live in handlers keyed by ad unit id, which IsMRECReady creates
 * or moves, so it has to be called before ShowMREC. Events such as opening and clicking go out as
 * signals, and payments reach analytics as well.
 */
#include "services/ads/admob/ad_mob_wrapper.h"

#include <set>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "services/ads/ad_placement_helper.h"
#include "services/ads/ad_screen_position_extension.h"
#include "services/ads/ad_signals.h"
#include "services/ads/admob/ad_mob_reports.h"
#include "services/ads/config/ad_services_config.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"

namespace kivo {

namespace {

constexpr double kHoursAnAppOpenAdLasts = 4;

// Insertion reports false for a value already seen, which ends the search at the first repeat.
// Only the ids' DefaultValue is compared.
bool HasDuplicates(const PlacementIds& ids) {
    std::set<std::string> seen;
    return !std::ranges::all_of(
        ids, [&](const auto& entry) { return seen.insert(entry.second.DefaultValue()).second; });
}

bool Lists(const PlacementIds& ids, const CrossPlatformValue& id) {
    return std::ranges::any_of(ids, [&](const auto& entry) { return entry.second == id; });
}

// Position and offset are brought into AdMob's coordinates separately, then added. The sum is cut
// towards zero to whole units: 12.7 becomes 12 and -3.7 becomes -3.
engine::Vec2 MRecCorner(AdScreenPosition position, AdScreenPosition offset) {
    using namespace AdScreenPositionExtension;
    return glm::trunc(
        engine::Vec2(ToAdmobPosition(CanvasToEngineCoordinateSystem(position)) + FlipY(offset)));
}

}  // namespace

AdMobWrapper::AdMobWrapper(sdk::IAdMobClient& client, ILogService& logService, SignalBus& signalBus,
                           IAnalyticServices& analyticService, const ThirdPartiesConfig& thirdPartiesConfig,
                           const AdServicesConfig& adServicesConfig,
                           std::vector<std::shared_ptr<IAdServices>> adServices)
    : client_(client),
      logService_(logService),
      signalBus_(signalBus),
      analyticService_(analyticService),
      settings_(thirdPartiesConfig.AdSettings.AdMob),
      adServicesConfig_(adServicesConfig),
      adServices_(std::move(adServices)) {}

void AdMobWrapper::Initialize() {
    // Comes first, so that settings with duplicate ids throw before the client is started.
    VerifySetting();
    // Set before the client starts, as the handlers below change members without any locking.
    client_.RaiseAdEventsOnMainThread(true);
    logService_.Log("AOA start init");
    client_.Initialize({this, [this] {
                            logService_.Log("AOA finished init");
                            LoadAppOpenAd();
                        }});
}

// Starts the client alone, without the settings check or the app-open load that Initialize adds.
void AdMobWrapper::InitAdmob(sdk::IAdMobClient& client) {
    client.Initialize({});
}

void AdMobWrapper::VerifySetting() const {
    using Error = engine::InvalidOperationError;
    const CrossPlatformValue& defaultId = settings_.DefaultInterstitialAdId;
    const bool isDefaultEmpty = defaultId.DefaultValue().empty();
    if (isDefaultEmpty && (Lists(settings_.CustomInterstitialAdIds, defaultId) ||
                           Lists(settings_.CustomRewardedAdIds, defaultId))) {
        throw Error("The default interstitial id is duplicated with custom interstitial Id");
    }
    if (HasDuplicates(settings_.CustomInterstitialAdIds))
        throw Error("There is duplicated interstitial admob ads service");
    if (HasDuplicates(settings_.CustomRewardedAdIds))
        throw Error("There is duplicated Rewarded video admob ads service");
}

// A place without an entry of its own gets the default id.
std::string AdMobWrapper::GetInterstitialAdsIdByPlace(const std::string& place) const {
    const PlacementIds& ids = settings_.CustomInterstitialAdIds;
    const auto entry = ids.find(AdPlacement::PlacementWithName(place));
    return (entry == ids.end() ? settings_.DefaultInterstitialAdId : entry->second).DefaultValue();
}

void AdMobWrapper::ListenToPayments(sdk::IAd& ad, const AdInfo& info) {
    ad.paid.Add({this, [this, info](const sdk::AdValue& value) {
                     const AdsRevenueEvent event = AdMobRevenue(info, value);
                     analyticService_.Track(event);
                     signalBus_.Fire(AdRevenueSignal{event});
                 }});
}

// App open

float AdMobWrapper::LoadingTimeToShowAOA() const {
    return adServicesConfig_.AOALoadingThreshold;
}

// An ad 3.9 hours old still counts and one of exactly 4 hours does not, so LoadAppOpenAd then
// requests a replacement.
bool AdMobWrapper::HoldsValidAppOpenAd() const {
    return appOpenAd_ && (engine::Time().UtcNow() - loadedTime_).TotalHours() < kHoursAnAppOpenAdLasts;
}

void AdMobWrapper::ShowAOAAds(const std::string& placement) {
    // Stored before Show, because the listeners read the placement when an event arrives.
    aoaAdPlacement_ = placement;
    // Emptying the member first means an ad is shown once, and lets LoadAppOpenAd see that a new
    // one is needed. With no ad held, nothing is shown and a load is requested.
    if (appOpenAd_) std::exchange(appOpenAd_, nullptr)->Show();
    LoadAppOpenAd();
}

void AdMobWrapper::LoadAppOpenAd() {
    // One service with ads removed is enough to stop loading. As retries come through here too,
    // this also ends them.
    if (std::ranges::any_of(adServices_, &IAdServices::IsRemoveAds)) return;
    if (HoldsValidAppOpenAd()) return logService_.Log("AOA ads was already loaded");
    client_.LoadAd(sdk::AdFormat::AppOpen, settings_.AOAAdId.DefaultValue(),
                   {this, &AdMobWrapper::OnAppOpenLoadEnded});
}

void AdMobWrapper::OnAppOpenLoadEnded(const sdk::LoadResult<sdk::IFullScreenAd>& result) {
    const AdInfo info = AdMobInfo(settings_.AOAAdId.DefaultValue(), "AOA");
    if (result.error) {
        logService_.Log(
            fmt::format("Failed to load the ad. (reason: {}), id: {}", *result.error, info.AdUnitId));
        signalBus_.Fire(AppOpenLoadFailedSignal{""});
        RetryAppOpenLoad();
        return;
    }
    signalBus_.Fire(AppOpenLoadedSignal{"", info});
    // A success ends the run of failures, so the next failure starts again from the shortest
    // delay.
    currentAOASleepLoadingTime_ = kMinAOASleepLoadingTime;
    // Listeners are attached before the ad is stored, so ShowAOAAds cannot pick up an ad without
    // them.
    ListenToAppOpen(*result.ad, info);
    appOpenAd_ = result.ad;
    // The ad's age is counted from here.
    loadedTime_ = engine::Time().UtcNow();
}

// Waits first and doubles afterwards, so repeated failures wait the minimum, then 2 and 4 times
// that, up to the maximum. Each failed load starts the next wait, and the chain ends when a load
// succeeds, a valid ad is already held or ads are removed.
engine::Task<> AdMobWrapper::RetryAppOpenLoad() {
    co_await engine::Delay(currentAOASleepLoadingTime_);
    currentAOASleepLoadingTime_ = std::min(2 * currentAOASleepLoadingTime_, kMaxAOASleepLoadingTime);
    LoadAppOpenAd();
}

// The info is copied into the listeners, but the placement is read from the member as each event
// arrives: when the ad is loaded, the placement it will be shown for is not yet known.
void AdMobWrapper::ListenToAppOpen(sdk::IFullScreenAd& ad, const AdInfo& info) {
    ad.closed.Add({this, [this, info] {
                       logService_.Log("orvLog: Closed app open ad");
                       signalBus_.Fire(AppOpenFullScreenContentClosedSignal{aoaAdPlacement_, info});
                       // The flag is up from opened to closed; failedToShow leaves it as it is.
                       isShowingAOAAd_ = false;
                   }});
    ad.failedToShow.Add({this, [this](const std::string& message) {
                             logService_.Log("orvLog: Failed to present the ad (reason: " + message + ")");
                             signalBus_.Fire(
                                 AppOpenFullScreenContentFailedSignal{{aoaAdPlacement_}, message});
                         }});
    ad.opened.Add({this, [this, info] {
                       logService_.Log("orvLog: Displayed app open ad");
                       signalBus_.Fire(AppOpenFullScreenContentOpenedSignal{aoaAdPlacement_, info});
                       isShowingAOAAd_ = true;
                   }});
    ad.impression.Add({this, [this] { logService_.Log("Recorded ad impression"); }});
    ad.clicked.Add({this, [this, info] {
                        logService_.Log("orvLog: Clicked app open ad");
                        signalBus_.Fire(AppOpenClickedSignal{aoaAdPlacement_, info});
                    }});
    ListenToPayments(ad, info);
}

// MREC

std::string AdMobWrapper::MRecId(const std::string& placement) const {
    // IsMRECReady takes an empty id to mean that the placement has no medium rectangle.
    return AdPlacementHelper::FindIdForPlacement(settings_.MRECAdIds,
                                                 AdPlacement::PlacementWithName(placement));
}

// Placements that share an ad unit id share one handler, so moving, hiding or destroying it for
// one affects the others.
BannerViewHandler* AdMobWrapper::FindHandler(const std::string& placement) {
    const auto entry = idToMrecViewHandler_.find(MRecId(placement));
    return entry == idToMrecViewHandler_.end() ? nullptr : &entry->second;
}

bool AdMobWrapper::IsMRECReady(const std::string& placement, AdScreenPosition position,
                               AdScreenPosition offset) {
    engine::LogInfo("orvLog: AdmobWrapper IsMRECReady start");
    const std::string id = MRecId(placement);
    if (id.empty()) return false;
    // Asking again with another position moves the existing view, which is why ShowMREC can ignore
    // its own position and offset.
    if (BannerViewHandler* handler = FindHandler(placement)) {
        handler->UpdatePosition(MRecCorner(position, offset));
    } else {
        LoadMREC(id, MRecCorner(position, offset));
    }
    engine::LogInfo("orvLog: AdmobWrapper IsMRECReady check banner view is null");
    // Both branches leave an entry under this id, so `at` finds one. The view may exist before its
    // ad has loaded.
    return idToMrecViewHandler_.at(id).HasView();
}

void AdMobWrapper::LoadMREC(const std::string& id, engine::Vec2 corner) {
    engine::LogInfo("orvLog: AdmobWrapper LoadMREC start");
    engine::LogInfo("orvLog: AdmobWrapper LoadMREC creat new banner");
    // The handler receives this as a callback that takes the view, so that listeners can be
    // attached to a view the handler makes.
    const engine::Callback<sdk::IAdView&> listen(
        this, [this, id](sdk::IAdView& view) { ListenToMRec(view, AdMobInfo(id, "MREC")); });
    idToMrecViewHandler_.try_emplace(id, client_, id, sdk::kMediumRectangleSize, corner, listen);
}

// The signals name no placement; the ad unit id in `info` tells the views apart.
void AdMobWrapper::ListenToMRec(sdk::IAdView& view, const AdInfo& info) {
    view.loaded.Add({this, [this, info] { signalBus_.Fire(MRecAdLoadedSignal{"", info}); }});
    view.failedToLoad.Add({this, [this](const std::string& message) {
                               engine::LogError("orvLog: AdmobWrapper Failed to load ad: " + message);
                               signalBus_.Fire(MRecAdLoadFailedSignal{""});
                           }});
    view.clicked.Add({this, [this, info] { signalBus_.Fire(MRecAdClickedSignal{"", info}); }});
    ListenToPayments(view, info);
}

void AdMobWrapper::ShowMREC(const std::string& placement, AdScreenPosition, AdScreenPosition) {
    // Goes through all handlers, not just the one to be shown.
    for (auto& [id, handler] : idToMrecViewHandler_) handler.CreateBannerIfNeed();
    BannerViewHandler* handler = FindHandler(placement);
    // Without an earlier IsMRECReady for this id there is no handler, so nothing is shown and no
    // signal is sent.
    if (!handler) return;
    handler->ShowBanner();
    signalBus_.Fire(MRecAdDisplayedSignal{"", AdMobInfo(MRecId(placement), "MREC")});
}

void AdMobWrapper::HideMREC(const std::string& placement) {
    if (BannerViewHandler* handler = FindHandler(placement)) Hide(*handler);
}

void AdMobWrapper::HideAllMREC() {
    for (auto& [id, handler] : idToMrecViewHandler_) Hide(handler);
}

void AdMobWrapper::Hide(BannerViewHandler& handler) {
    handler.HideBanner();
    // A handler without a view had nothing to dismiss, so HideAllMREC sends one signal for each
    // view that exists.
    if (handler.HasView()) signalBus_.Fire(MRecAdDismissedSignal{""});
}

void AdMobWrapper::DestroyMREC(const std::string& placement) {
    BannerViewHandler* handler = FindHandler(placement);
    if (!handler) return;
    handler->DestroyBanner();
    // `handler` points into this map and must not be used after the erase. A later IsMRECReady
    // creates a new handler.
    idToMrecViewHandler_.erase(MRecId(placement));
    signalBus_.Fire(MRecAdDismissedSignal{""});
}

}  // namespace kivo
