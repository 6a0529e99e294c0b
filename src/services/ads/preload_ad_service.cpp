/*
 * Requests interstitial and rewarded ads from the networks it is given and measures how long they
 * take to become ready. Initialize starts a repeating load round and subscribes to the signals
 * that an ad has ended; both routes meet in Load, which asks the network, keeps a timed entry in
 * requests_ and fires AdRequestSignal. Tick polls those entries and turns the ready ones into
 * analytics events. App-open ads are only timed here, not loaded.
 */
#include "services/ads/preload_ad_service.h"

#include "engine/core/console.h"
#include "framework/signals/signal_bus.h"
#include "services/ads/ad_signals.h"
#include "services/ads/config/ad_network_settings.h"
#include "services/ads/config/ad_services_config.h"
#include "services/analytics/analytic_services.h"

namespace kivo {

// Member pointers let one body of Load and ReportReady serve both formats, and calls through them
// still reach the network's own override. Requests are matched by the address of their Format, so
// use kInterstitial and kRewarded themselves, never a copy.
struct PreloadAdService::Format {
    const char* name;
    PlacementIds AdNetworkSettings::* customIds;
    bool (IAdLoadService::*isReady)(const std::string&) const;
    void (IAdLoadService::*load)(const std::string&);
    std::optional<std::string> (IAdLoadService::*findId)(const std::string&) const;
};

const PreloadAdService::Format PreloadAdService::kInterstitial{
    "Interstitial", &AdNetworkSettings::CustomInterstitialAdIds, &IAdLoadService::IsInterstitialAdReady,
    &IAdLoadService::LoadInterstitialAd, &IAdLoadService::TryGetInterstitialPlacementId};

const PreloadAdService::Format PreloadAdService::kRewarded{
    "Rewarded", &AdNetworkSettings::CustomRewardedAdIds, &IAdLoadService::IsRewardedAdReady,
    &IAdLoadService::LoadRewardAds, &IAdLoadService::TryGetRewardPlacementId};

PreloadAdService::PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                                   std::vector<std::shared_ptr<IAOAAdService>> aOaAdServices,
                                   const AdServicesConfig& adServicesConfig, SignalBus& signalBus,
                                   IAnalyticServices& analyticServices,
                                   engine::Handle<UnScaleInGameStopWatchManager> stopWatches)
    : adLoadServices_(std::move(adLoadServices)),
      aOaAdServices_(std::move(aOaAdServices)),
      adServicesConfig_(adServicesConfig),
      signalBus_(signalBus),
      analyticServices_(analyticServices),
      stopWatches_(std::move(stopWatches)) {}

void PreloadAdService::Initialize() {
    // The subscriptions below are tied to this lifetime, which Dispose ends.
    const engine::Lifetime& running = running_.Get();
    LoadAtIntervals(running);
    // Completed and skipped share this handler, since the ad is spent either way.
    const auto reloadRewarded = [this](const BaseAdsSignal& ad) { LoadRewardAdWithPlace(ad.Placement); };
    const auto reloadInterstitial = [this](const BaseAdsSignal& ad) { LoadInterAdWithPlace(ad.Placement); };
    signalBus_.Subscribe<RewardedAdCompletedSignal>({running, reloadRewarded});
    signalBus_.Subscribe<RewardedSkippedSignal>({running, reloadRewarded});
    signalBus_.Subscribe<InterstitialAdClosedSignal>({running, reloadInterstitial});
    // Starting the watches here means an app-open ad that is already ready at the first Tick is
    // still reported; WatchAppOpen alone starts one only on seeing an ad that is not ready.
    for (const auto& service : aOaAdServices_) aoaAdStartTime_[service.get()] = stopWatches_->StartNew();
}

engine::Task<> PreloadAdService::LoadAtIntervals(engine::Lifetime /*running*/) {
    for (;;) {
        engine::LogInfo("load ads interval");
        for (const auto& service : adLoadServices_) {
            // Asked again in each round, so removing ads takes effect from the next round on. The
            // loads caused by signals do not pass through this check.
            if (service->IsRemoveAds()) continue;
            LoadAllPlacements(kInterstitial, *service);
            LoadAllPlacements(kRewarded, *service);
        }
        co_await engine::Delay(adServicesConfig_.IntervalLoadAds);
    }
}

void PreloadAdService::LoadInterAdWithPlace(const std::string& placement) {
    for (const auto& service : adLoadServices_) Load(kInterstitial, *service, placement);
}

void PreloadAdService::LoadRewardAdWithPlace(const std::string& placement) {
    for (const auto& service : adLoadServices_) Load(kRewarded, *service, placement);
}

void PreloadAdService::LoadAllPlacements(const Format& format, IAdLoadService& service) {
    const PlacementIds& ids = service.GetAdNetworkSettings().*format.customIds;
    // A network without custom placements still gets one request, under the empty placement.
    if (ids.empty()) Load(format, service, "");
    for (const auto& [placement, id] : ids) Load(format, service, placement.Name);
}

// An ad that is ready ends the call with no signal. Otherwise the signal goes out even for a
// repeat while the first load is under way; YandexAdsWrapper, for one, ignores such a repeat
// itself.
void PreloadAdService::Load(const Format& format, IAdLoadService& service, const std::string& placement) {
    if ((service.*format.isReady)(placement)) return;
    (service.*format.load)(placement);

    const bool isTimed = std::ranges::any_of(requests_, [&](const Request& request) {
        return request.format == &format && request.service == &service && request.placement == placement;
    });
    // A repeat keeps the first stopwatch, so the time runs from the first request: asked at 0 s
    // and again at 30 s, an ad ready at 45 s is reported as 45 s, not 15 s.
    if (!isTimed) requests_.push_back({&format, &service, placement, stopWatches_->StartNew()});

    // A network that knows no id for the placement is signalled with an empty AdUnitId, as happens
    // with Yandex, whose lookups return nothing.
    const std::string id = (service.*format.findId)(placement).value_or("");
    signalBus_.Fire(AdRequestSignal{
        placement, AdInfo{.AdPlatform = service.AdPlatform(), .AdUnitId = id, .AdFormat = format.name}});
}

void PreloadAdService::Tick() {
    ReportReady<PreLoadInter>(kInterstitial);
    ReportReady<PreLoadReward>(kRewarded);
    for (const auto& service : aOaAdServices_) WatchAppOpen(*service);
}

template <class Event>
void PreloadAdService::ReportReady(const Format& format) {
    const auto isReady = [&](const Request& request) {
        return request.format == &format && (request.service->*format.isReady)(request.placement);
    };
    // Searched afresh each time, as a tracker may cause new requests.
    for (auto found = std::ranges::find_if(requests_, isReady); found != requests_.end();
         found = std::ranges::find_if(requests_, isReady)) {
        // Copied out, then erased before Track runs: erasing destroys the entry, and a tracker
        // that causes a new request may reallocate the vector.
        const auto [_, service, placement, stopWatch] = *found;
        requests_.erase(found);
        analyticServices_.Track(
            Event{{{}, engine::ShortName(typeid(*service)), placement, stopWatches_->Stop(stopWatch)}});
    }
}

// A set watch means an ad is being waited for, and a null one that its readiness has been
// reported. Each wait thus gives one event, and a new wait begins when the service next stops
// being ready.
void PreloadAdService::WatchAppOpen(const IAOAAdService& service) {
    Watch& watch = aoaAdStartTime_[&service];
    if (!service.IsAOAReady()) {
        if (!watch) watch = stopWatches_->StartNew();
    } else if (watch) {
        const std::int64_t milliseconds = stopWatches_->Stop(std::exchange(watch, nullptr));
        analyticServices_.Track(PreLoadAOA{{{}, engine::ShortName(typeid(service)), "", milliseconds}});
    }
}

}  // namespace kivo
