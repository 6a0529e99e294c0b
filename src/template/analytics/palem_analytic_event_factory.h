/*
 * Declares the factory for one publisher's scheme on top of the default one. It replaces the
 * interstitial show events, most of the rewarded video events and the level events except
 * FirstWin; banners, app-open ads, currency and tutorials keep the base class's builders. The
 * overrides are called through the base interface, so their signatures keep parameters that this
 * scheme ignores.
 */
#pragma once

#include "template/analytics/base_analytic_event_factory.h"

namespace veyra {

class IInternetService;

/// The Palem partner's scheme: its own level and ad events, and its trackers' tables.
class PalemAnalyticEventFactory final : public BaseAnalyticEventFactory {
public:
    PalemAnalyticEventFactory(kivo::SignalBus& signalBus, kivo::IAnalyticServices& analyticServices,
                              IInternetService& internetService,
                              VeyraLevelDataController& levelDataController);

    kivo::AnyEvent InterstitialShow(int level, const std::string& place) override;
    kivo::AnyEvent InterstitialShowCompleted(int level, const std::string& place) override;
    kivo::AnyEvent RewardedVideoEligible(const std::string& place) override;
    kivo::AnyEvent RewardedVideoOffer(const std::string& place) override;
    kivo::AnyEvent RewardedVideoDownloaded(const std::string& place, std::int64_t loadingMilis) override;
    kivo::AnyEvent RewardedVideoCalled(const std::string& place) override;
    kivo::AnyEvent RewardedVideoShow(int level, const std::string& place) override;
    kivo::AnyEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) override;
    kivo::AnyEvent LevelStart(int level, int gold) override;
    kivo::AnyEvent LevelWin(int level, int timeSpent, int winCount) override;
    kivo::AnyEvent LevelLose(int level, int timeSpent, int loseCount) override;
    kivo::AnyEvent LevelSkipped(int level, int timeSpent) override;

private:
    // Asked anew for each ad show event, never cached. Held by reference, so the service has to
    // outlive the factory.
    IInternetService& internetService_;

    DESCRIBE(PalemAnalyticEventFactory, (BaseAnalyticEventFactory))
};

}  // namespace veyra
