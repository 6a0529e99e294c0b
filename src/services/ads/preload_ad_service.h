#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/entry_points.h"
#include "framework/injection/lifecycle.h"
#include "services/ads/ad_services.h"
#include "services/analytics/any_event.h"
#include "services/analytics/un_scale_in_game_stop_watch.h"

namespace kivo {

class AdServicesConfig;
class IAnalyticServices;
class SignalBus;

/// How long a network took from the first request to having an ad ready.
struct PreLoadEvent : IEvent {
    /// The class name of the ad service.
    std::string Mediation;
    std::string Placement;
    std::int64_t TimeMilis = 0;

    DESCRIBE(PreLoadEvent, (IEvent), Mediation, Placement, TimeMilis)
};

struct PreLoadInter : PreLoadEvent {
    DESCRIBE(PreLoadInter, (PreLoadEvent))
};

struct PreLoadReward : PreLoadEvent {
    DESCRIBE(PreLoadReward, (PreLoadEvent))
};

struct PreLoadAOA : PreLoadEvent {
    DESCRIBE(PreLoadAOA, (PreLoadEvent))
};

/// Keeps interstitial and rewarded ads loaded on every network, and reports how long the loads take.
class PreloadAdService final : public IInitializable,
                               public ITickable,
                               public engine::IDisposable,
                               public engine::Owner {
public:
    PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                     std::vector<std::shared_ptr<IAOAAdService>> aOaAdServices,
                     const AdServicesConfig& adServicesConfig, SignalBus& signalBus,
                     IAnalyticServices& analyticServices,
                     engine::Handle<UnScaleInGameStopWatchManager> stopWatches);

    void Initialize() override;
    void Tick() override;
    void Dispose() override { running_.End(); }

    /// On every network, even one whose ads are removed.
    void LoadInterAdWithPlace(const std::string& placement);
    void LoadRewardAdWithPlace(const std::string& placement);

private:
    using Watch = UnScaleInGameStopWatchManager::Watch;

    /// What differs between the two formats that are preloaded.
    struct Format;

    struct Request {
        const Format* format;
        IAdLoadService* service;
        std::string placement;
        Watch stopWatch;
    };

    static const Format kInterstitial;
    static const Format kRewarded;

    engine::Task<> LoadAtIntervals(engine::Lifetime running);
    void LoadAllPlacements(const Format& format, IAdLoadService& service);
    void Load(const Format& format, IAdLoadService& service, const std::string& placement);
    template <class Event>
    void ReportReady(const Format& format);
    void WatchAppOpen(const IAOAAdService& service);

    std::vector<std::shared_ptr<IAdLoadService>> adLoadServices_;
    std::vector<std::shared_ptr<IAOAAdService>> aOaAdServices_;
    const AdServicesConfig& adServicesConfig_;
    SignalBus& signalBus_;
    IAnalyticServices& analyticServices_;
    engine::Handle<UnScaleInGameStopWatchManager> stopWatches_;
    /// Those whose ad is not ready yet, oldest first.
    std::vector<Request> requests_;
    std::map<const IAOAAdService*, Watch> aoaAdStartTime_;
    engine::LifetimeSource running_;

    DESCRIBE(PreloadAdService, (IInitializable, ITickable, IDisposable))
};

}  // namespace kivo
