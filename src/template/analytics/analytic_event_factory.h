/*
 * Defines the boundary between what happens in the game and how it is named for analytics.
 * VeyraAnalyticHandler calls one method per occurrence and tracks the event it gets back, so an
 * implementation decides the event's type and fields but does not have to send it. The property
 * getters work the same way: the handler computes the value and asks here only for the name to
 * store it under. An implementation can suppress an occurrence by returning a custom event without
 * a name, which the handler drops.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/analytics_event_customization_config.h"
#include "services/analytics/any_event.h"

namespace veyra {

/// Shapes each occurrence into the event that the publishing partner's analytics expect. Exactly one
/// registered class implements it.
class IAnalyticEventFactory {
public:
    using TrackerTable = kivo::AnalyticsEventCustomizationConfig;

    virtual ~IAnalyticEventFactory() = default;

    // The handler asks for this and for BannerAdLoad on the same signal, that of a loaded banner.
    virtual kivo::AnyEvent BannerAdShow() = 0;
    virtual kivo::AnyEvent BannerAdLoadFail(const std::string& msg) = 0;
    virtual kivo::AnyEvent BannerAdLoad() = 0;

    virtual kivo::AnyEvent InterstitialEligible(const std::string& place) = 0;
    virtual kivo::AnyEvent InterstitialShow(int level, const std::string& place) = 0;
    // The handler passes 0 as the level here, so an implementation should not report it as the
    // real one.
    virtual kivo::AnyEvent InterstitialShowCompleted(int level, const std::string& place) = 0;
    virtual kivo::AnyEvent InterstitialShowFail(const std::string& place, const std::string& msg) = 0;
    virtual kivo::AnyEvent InterstitialClick(const std::string& place) = 0;
    virtual kivo::AnyEvent InterstitialDownloaded(const std::string& place, std::int64_t loadingMilis) = 0;
    virtual kivo::AnyEvent InterstitialDownloadFailed(const std::string& place, const std::string& message,
                                                      std::int64_t loadingMilis) = 0;
    virtual kivo::AnyEvent InterstitialCalled(const std::string& place) = 0;

    virtual kivo::AnyEvent RewardedInterstitialAdDisplayed(int level, const std::string& place) = 0;
    virtual kivo::AnyEvent RewardedVideoEligible(const std::string& place) = 0;
    virtual kivo::AnyEvent RewardedVideoOffer(const std::string& place) = 0;
    virtual kivo::AnyEvent RewardedVideoDownloaded(const std::string& place, std::int64_t loadingMilis) = 0;
    virtual kivo::AnyEvent RewardedVideoDownloadFailed(const std::string& place,
                                                       std::int64_t loadingMilis) = 0;
    virtual kivo::AnyEvent RewardedVideoCalled(const std::string& place) = 0;
    virtual kivo::AnyEvent RewardedVideoShow(int level, const std::string& place) = 0;
    virtual kivo::AnyEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) = 0;
    virtual kivo::AnyEvent RewardedLoadFail(const std::string& place, const std::string& msg) = 0;
    // One method covers both endings: isRewarded is true for a completed ad and false for a
    // skipped one. The level is passed as 0.
    virtual kivo::AnyEvent RewardedVideoShowCompleted(int level, const std::string& place,
                                                      bool isRewarded) = 0;
    virtual kivo::AnyEvent RewardedVideoClick(const std::string& place) = 0;

    virtual kivo::AnyEvent AppOpenLoaded() = 0;
    virtual kivo::AnyEvent AppOpenLoadFailed() = 0;
    virtual kivo::AnyEvent AppOpenCalled(const std::string& place) = 0;
    virtual kivo::AnyEvent AppOpenEligible(const std::string& place) = 0;
    virtual kivo::AnyEvent AppOpenFullScreenContentClosed(const std::string& place) = 0;
    virtual kivo::AnyEvent AppOpenFullScreenContentFailed(const std::string& place) = 0;
    virtual kivo::AnyEvent AppOpenFullScreenContentOpened(const std::string& place) = 0;
    virtual kivo::AnyEvent AppOpenClicked(const std::string& place) = 0;

    virtual kivo::AnyEvent LevelStart(int level, int gold) = 0;
    // The count comes from the level's own record, not from a total over all levels.
    virtual kivo::AnyEvent LevelWin(int level, int timeSpent, int winCount) = 0;
    virtual kivo::AnyEvent LevelLose(int level, int timeSpent, int loseCount) = 0;
    // Requested in addition to LevelWin, not in its place.
    virtual kivo::AnyEvent FirstWin(int level, int timeSpent) = 0;
    virtual kivo::AnyEvent LevelSkipped(int level, int timeSpent) = 0;

    virtual kivo::AnyEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                               const std::optional<std::string>& placement, int level) = 0;
    // The value is the signed change of the balance, so spending 30 arrives as -30.
    virtual kivo::AnyEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                                const std::optional<std::string>& placement, int level) = 0;
    virtual kivo::AnyEvent TutorialCompletion(bool success, const std::string& tutorialId) = 0;

    /// Runs before each event, for a scheme that has user properties of its own to bring up to date.
    virtual void ForceUpdateAllProperties() = 0;

    // The names of the user properties.
    virtual std::string LevelMaxProperty() const = 0;
    // Stored when a level starts, with the level of the current record.
    virtual std::string LastLevelProperty() const = 0;
    virtual std::string LastAdsPlacementProperty() const = 0;
    virtual std::string TotalInterstitialAdsProperty() const = 0;
    virtual std::string TotalRewardedAdsProperty() const = 0;
    // The handler derives the value as the total earned minus the balance held.
    virtual std::string TotalVirtualCurrencySpentProperty() const = 0;
    virtual std::string TotalVirtualCurrencyEarnedProperty() const = 0;
    virtual std::string DaysPlayedProperty() const = 0;
    // The value is the number of calendar days since the game was first opened, 0 on the first
    // day.
    virtual std::string RetentionDayProperty() const = 0;

    // The tables are returned by mutable reference, so they must live as long as their users, and
    // a change made through the reference is seen by the next caller.
    virtual TrackerTable& AppsFlyerAnalyticsEventCustomizationConfig() = 0;
    virtual TrackerTable& FireBaseAnalyticsEventCustomizationConfig() = 0;
    virtual TrackerTable& ByteBrewAnalyticsEventCustomizationConfig() = 0;
};

}  // namespace veyra
