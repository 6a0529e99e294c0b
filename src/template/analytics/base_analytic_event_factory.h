/*
 * Turns what happens with ads, levels, currency and tutorials into kivo::AnyEvent values, one
 * virtual builder for each occurrence. A builder returns its event to the caller; paid impressions
 * instead arrive as a signal at OnAdsRevenue, which returns nothing. A publisher's scheme derives
 * from this class, overrides the builders whose events differ and fills the tracker tables in its
 * own constructor. Property names and tables are read through virtual getters, so a scheme can
 * replace those one at a time too.
 */
#pragma once

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "template/analytics/analytic_event_factory.h"

namespace kivo {
// References are all this header needs of these types. A source file that calls into one has to
// include its full header, as the Palem factory does for the level data controller.
class IAnalyticServices;
class SignalBus;
struct AdRevenueSignal;
}  // namespace kivo

namespace veyra {

class VeyraLevelDataController;

/// Builds the template's default events, and from its construction on reports every paid impression.
class BaseAnalyticEventFactory : public IAnalyticEventFactory, public engine::Owner {
public:
    kivo::AnyEvent BannerAdShow() override;
    kivo::AnyEvent BannerAdLoadFail(const std::string& msg) override;
    kivo::AnyEvent BannerAdLoad() override;

    kivo::AnyEvent InterstitialEligible(const std::string& place) override;
    // The level is there for schemes that report it. An override may ignore it, as Palem's does.
    kivo::AnyEvent InterstitialShow(int level, const std::string& place) override;
    kivo::AnyEvent InterstitialShowCompleted(int level, const std::string& place) override;
    kivo::AnyEvent InterstitialShowFail(const std::string& place, const std::string& msg) override;
    kivo::AnyEvent InterstitialClick(const std::string& place) override;
    kivo::AnyEvent InterstitialDownloaded(const std::string& place, std::int64_t loadingMilis) override;
    kivo::AnyEvent InterstitialDownloadFailed(const std::string& place, const std::string& message,
                                              std::int64_t loadingMilis) override;
    kivo::AnyEvent InterstitialCalled(const std::string& place) override;

    kivo::AnyEvent RewardedInterstitialAdDisplayed(int level, const std::string& place) override;
    kivo::AnyEvent RewardedVideoEligible(const std::string& place) override;
    kivo::AnyEvent RewardedVideoOffer(const std::string& place) override;
    kivo::AnyEvent RewardedVideoDownloaded(const std::string& place, std::int64_t loadingMilis) override;
    // Unlike InterstitialDownloadFailed, this takes no message. RewardedLoadFail below takes the
    // message but no loading time.
    kivo::AnyEvent RewardedVideoDownloadFailed(const std::string& place, std::int64_t loadingMilis) override;
    kivo::AnyEvent RewardedVideoCalled(const std::string& place) override;
    kivo::AnyEvent RewardedVideoShow(int level, const std::string& place) override;
    kivo::AnyEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) override;
    kivo::AnyEvent RewardedLoadFail(const std::string& place, const std::string& msg) override;
    // Serves both endings of a rewarded video, so the flag must be right: Palem's override reports
    // true as "success" and false as "skip".
    kivo::AnyEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) override;
    kivo::AnyEvent RewardedVideoClick(const std::string& place) override;

    kivo::AnyEvent AppOpenLoaded() override;
    kivo::AnyEvent AppOpenLoadFailed() override;
    kivo::AnyEvent AppOpenCalled(const std::string& place) override;
    kivo::AnyEvent AppOpenEligible(const std::string& place) override;
    kivo::AnyEvent AppOpenFullScreenContentClosed(const std::string& place) override;
    kivo::AnyEvent AppOpenFullScreenContentFailed(const std::string& place) override;
    kivo::AnyEvent AppOpenFullScreenContentOpened(const std::string& place) override;
    kivo::AnyEvent AppOpenClicked(const std::string& place) override;

    kivo::AnyEvent LevelStart(int level, int gold) override;
    // The common LevelWin and LevelLose events have no member for the win or lose count, and
    // Palem's overrides drop it.
    kivo::AnyEvent LevelWin(int level, int timeSpent, int winCount) override;
    kivo::AnyEvent LevelLose(int level, int timeSpent, int loseCount) override;
    kivo::AnyEvent FirstWin(int level, int timeSpent) override;
    kivo::AnyEvent LevelSkipped(int level, int timeSpent) override;

    // An empty optional means that no placement was given, which stays distinct from a placement
    // that is an empty string.
    kivo::AnyEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                       const std::optional<std::string>& placement, int level) override;
    kivo::AnyEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                        const std::optional<std::string>& placement, int level) override;
    kivo::AnyEvent TutorialCompletion(bool success, const std::string& tutorialId) override;

    // Does nothing by default, and the Palem factory inherits that.
    void ForceUpdateAllProperties() override {}

    // The texts do not always follow the method names: LastAdsPlacementProperty gives
    // "last_placement" and RetentionDayProperty gives "retention". Look up the literal, not the
    // method, when matching reported data.
    std::string LevelMaxProperty() const override { return "level_max"; }
    std::string LastLevelProperty() const override { return "last_level"; }
    std::string LastAdsPlacementProperty() const override { return "last_placement"; }
    std::string TotalInterstitialAdsProperty() const override { return "total_interstitial_ads"; }
    std::string TotalRewardedAdsProperty() const override { return "total_rewarded_ads"; }
    std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
    std::string TotalVirtualCurrencyEarnedProperty() const override { return "total_earned"; }
    std::string DaysPlayedProperty() const override { return "days_played"; }
    std::string RetentionDayProperty() const override { return "retention"; }

    // These hand out the factory's own tables, not copies. A change made through the reference
    // stays in the factory, and the reference must not be used after the factory is gone.
    TrackerTable& AppsFlyerAnalyticsEventCustomizationConfig() override { return appsFlyerTable_; }
    TrackerTable& FireBaseAnalyticsEventCustomizationConfig() override { return fireBaseTable_; }
    TrackerTable& ByteBrewAnalyticsEventCustomizationConfig() override { return byteBrewTable_; }

protected:
    // Protected, so that only a derived scheme can be built. The services and the controller are
    // held by reference and have to outlive the factory.
    BaseAnalyticEventFactory(kivo::SignalBus& signalBus, kivo::IAnalyticServices& analyticServices,
                             VeyraLevelDataController& levelDataController);

    /// The name of the event for a paid impression.
    virtual std::string EvenName() const { return "ad_impression"; }
    // Virtual as well, for a scheme that needs more than another event name from EvenName.
    virtual void OnAdsRevenue(const kivo::AdRevenueSignal& signal);

    kivo::IAnalyticServices& analyticServices_;
    VeyraLevelDataController& levelDataController_;
    // Protected so that a derived constructor can fill them. Palem's sets up the first two and
    // leaves byteBrewTable_ as this class made it.
    TrackerTable appsFlyerTable_;
    TrackerTable fireBaseTable_;
    TrackerTable byteBrewTable_;

    DESCRIBE(BaseAnalyticEventFactory, (IAnalyticEventFactory))
};

}  // namespace veyra
