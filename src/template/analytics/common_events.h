/*
 * Defines the default events as plain structs whose members are the data to report. DESCRIBE lists
 * the base and the members of a struct again by hand, so a new member has to be added in both
 * places to be described. Members common to several events sit in four base structs, and many
 * events add nothing to theirs: the class itself is then what tells them apart. Structs without
 * members have no DESCRIBE of their own.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/describe.h"
#include "services/analytics/any_event.h"

/// The template's default events. Their names and members are sent as they stand, misspellings included.
namespace veyra::CommonEvents {

// What several events share; none is sent itself.
struct AdEvent : kivo::IEvent {
    // An inherited member cannot be named in a designated initializer of a derived event, so code
    // that builds one has to set this another way.
    std::string placememt;
    DESCRIBE(AdEvent, (kivo::IEvent), placememt)
};

// Not merged with AdEvent, because the member is spelled differently there and the spelling is
// part of what is sent.
struct AppOpenEvent : kivo::IEvent {
    std::string placement;
    DESCRIBE(AppOpenEvent, (kivo::IEvent), placement)
};

// LevelWin, LevelLose, LevelSkipped and FirstWin share these two members and differ only in class.
struct LevelOutcome : kivo::IEvent {
    int level = 0;
    int timeSpent = 0;
    DESCRIBE(LevelOutcome, (kivo::IEvent), level, timeSpent)
};

struct CurrencyEvent : kivo::IEvent {
    std::string virtualCurrencyName;
    // Whether the currency came in or went out is told by the class, EarnVirtualCurrency or
    // SpendVirtualCurrency, not by a member.
    std::int64_t value = 0;
    // The factory's currency builders receive a single amount. Whoever fills the event has to set
    // this member as well as value, or it stays 0.
    std::int64_t currencyAmount = 0;
    std::optional<std::string> placement;
    int level = 0;
    DESCRIBE(CurrencyEvent, (kivo::IEvent), virtualCurrencyName, value, currencyAmount, placement, level)
};

struct BannerLoad : kivo::IEvent {};

struct BannerLoadFail : kivo::IEvent {
    std::string errormsg;
    DESCRIBE(BannerLoadFail, (kivo::IEvent), errormsg)
};

struct InterstitialAdEligible : AdEvent {
    DESCRIBE(InterstitialAdEligible, (AdEvent))
};

struct InterstitialAdClicked : AdEvent {
    DESCRIBE(InterstitialAdClicked, (AdEvent))
};

struct InterstitialAdCalled : AdEvent {
    DESCRIBE(InterstitialAdCalled, (AdEvent))
};

struct InterstitialAdClosed : AdEvent {
    DESCRIBE(InterstitialAdClosed, (AdEvent))
};

// Has room for the placement only, so the message given to InterstitialShowFail has no member to
// go to. RewardedAdShowFail is alike.
struct InterstitialAdDisplayedFailed : AdEvent {
    DESCRIBE(InterstitialAdDisplayedFailed, (AdEvent))
};

struct InterstitialAdDisplayed : AdEvent {
    int level = 0;
    DESCRIBE(InterstitialAdDisplayed, (AdEvent), level)
};

struct InterstitialAdDownloaded : AdEvent {
    // As wide as the builder's parameter; a narrower type would not accept it in a braced
    // initializer without a cast.
    std::int64_t loadingMilis = 0;
    DESCRIBE(InterstitialAdDownloaded, (AdEvent), loadingMilis)
};

struct InterstitialAdLoadFailed : AdEvent {
    std::string message;
    std::int64_t loadingMilis = 0;
    DESCRIBE(InterstitialAdLoadFailed, (AdEvent), message, loadingMilis)
};

struct RewardedAdEligible : AdEvent {
    DESCRIBE(RewardedAdEligible, (AdEvent))
};

struct RewardedAdOffer : AdEvent {
    DESCRIBE(RewardedAdOffer, (AdEvent))
};

struct RewardedAdCalled : AdEvent {
    DESCRIBE(RewardedAdCalled, (AdEvent))
};

struct RewardedAdLoadClicked : AdEvent {
    DESCRIBE(RewardedAdLoadClicked, (AdEvent))
};

struct RewardedAdShowFail : AdEvent {
    DESCRIBE(RewardedAdShowFail, (AdEvent))
};

struct RewardedAdCompleted : AdEvent {
    DESCRIBE(RewardedAdCompleted, (AdEvent))
};

// A skipped video has a class of its own here, where Palem's scheme uses one event with a result
// member.
struct RewardedSkipped : AdEvent {
    DESCRIBE(RewardedSkipped, (AdEvent))
};

struct RewardedAdDisplayed : AdEvent {
    int level = 0;
    DESCRIBE(RewardedAdDisplayed, (AdEvent), level)
};

struct RewardedAdLoaded : AdEvent {
    std::int64_t loadingMilis = 0;
    DESCRIBE(RewardedAdLoaded, (AdEvent), loadingMilis)
};

struct RewardedAdLoadFailed : AdEvent {
    std::int64_t loadingMilis = 0;
    // Called message in InterstitialAdLoadFailed and errormsg in BannerLoadFail. Making them alike
    // would change what is sent.
    std::string msg;
    DESCRIBE(RewardedAdLoadFailed, (AdEvent), loadingMilis, msg)
};

struct AppOpenCalled : AppOpenEvent {
    DESCRIBE(AppOpenCalled, (AppOpenEvent))
};

struct AppOpenEligible : AppOpenEvent {
    DESCRIBE(AppOpenEligible, (AppOpenEvent))
};

struct AppOpenFullScreenContentClosed : AppOpenEvent {
    DESCRIBE(AppOpenFullScreenContentClosed, (AppOpenEvent))
};

struct AppOpenFullScreenContentFailed : AppOpenEvent {
    DESCRIBE(AppOpenFullScreenContentFailed, (AppOpenEvent))
};

struct AppOpenFullScreenContentOpened : AppOpenEvent {
    DESCRIBE(AppOpenFullScreenContentOpened, (AppOpenEvent))
};

struct AppOpenClicked : AppOpenEvent {
    DESCRIBE(AppOpenClicked, (AppOpenEvent))
};

struct AppOpenLoaded : kivo::IEvent {};
struct AppOpenLoadFailed : kivo::IEvent {};

struct LevelStart : kivo::IEvent {
    int level = 0;
    int gold = 0;
    // The LevelStart builder takes only a level and gold. This and timeStamp have to come from
    // elsewhere, and stay 0 if not set.
    int worldId = 0;
    std::int64_t timeStamp = 0;
    DESCRIBE(LevelStart, (kivo::IEvent), level, gold, worldId, timeStamp)
};

struct LevelWin : LevelOutcome {
    DESCRIBE(LevelWin, (LevelOutcome))
};

struct LevelLose : LevelOutcome {
    DESCRIBE(LevelLose, (LevelOutcome))
};

struct LevelSkipped : LevelOutcome {
    DESCRIBE(LevelSkipped, (LevelOutcome))
};

struct FirstWin : LevelOutcome {
    DESCRIBE(FirstWin, (LevelOutcome))
};

struct EarnVirtualCurrency : CurrencyEvent {
    DESCRIBE(EarnVirtualCurrency, (CurrencyEvent))
};

struct SpendVirtualCurrency : CurrencyEvent {
    DESCRIBE(SpendVirtualCurrency, (CurrencyEvent))
};

struct TutorialCompletion : kivo::IEvent {
    bool success = false;
    std::string tutorialId;
    DESCRIBE(TutorialCompletion, (kivo::IEvent), success, tutorialId)
};

// The level number is part of the class name, since these have no members. A further milestone
// needs a class of its own.
struct CompleteLevel1 : kivo::IEvent {};
struct CompleteLevel5 : kivo::IEvent {};
struct CompleteLevel10 : kivo::IEvent {};
struct WinLevel5 : kivo::IEvent {};
struct WinLevel10 : kivo::IEvent {};

}  // namespace veyra::CommonEvents
