/*
 * Defines the events of two partner schemes as plain structs, which PalemAnalyticEventFactory
 * fills by designated initializers. That needs them to stay aggregates, so they must have no
 * constructors, and their members must keep the order in which the factory names them. It also
 * needs each member to be declared in the event itself, which is why placement is repeated instead
 * of being moved to a shared base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/describe.h"
#include "services/analytics/any_event.h"

// The publishing partners' events. The names of classes and members are what their dashboards expect.

namespace veyra::Palem {

struct ShowInterstitialAds : kivo::IEvent {
    bool internet_available = false;
    std::string placement;
    DESCRIBE(ShowInterstitialAds, (kivo::IEvent), internet_available, placement)
};

struct ShowRewardedAds : kivo::IEvent {
    bool internet_available = false;
    std::string placement;
    DESCRIBE(ShowRewardedAds, (kivo::IEvent), internet_available, placement)
};

struct InterstitialAdsSuccess : kivo::IEvent {
    std::string placement;
    DESCRIBE(InterstitialAdsSuccess, (kivo::IEvent), placement)
};

struct RewardedAdsSuccess : kivo::IEvent {
    std::string placement;
    /// "success" or "skip".
    std::string result;
    DESCRIBE(RewardedAdsSuccess, (kivo::IEvent), placement, result)
};

// Shares its name with the common LevelStart but not its members; the namespace keeps the two
// apart.
struct LevelStart : kivo::IEvent {
    int level = 0;
    // True when the level had already been passed before this start.
    bool restart = false;
    DESCRIBE(LevelStart, (kivo::IEvent), level, restart)
};

struct LevelPassed : kivo::IEvent {
    int level = 0;
    int time_spent = 0;
    DESCRIBE(LevelPassed, (kivo::IEvent), level, time_spent)
};

struct LevelFailed : kivo::IEvent {
    int level = 0;
    int time_spent = 0;
    DESCRIBE(LevelFailed, (kivo::IEvent), level, time_spent)
};

struct ButtonClick : kivo::IEvent {
    std::string screen_name;
    std::string name;
    DESCRIBE(ButtonClick, (kivo::IEvent), screen_name, name)
};

struct UIAppear : kivo::IEvent {
    std::string screen_name;
    std::string name;
    DESCRIBE(UIAppear, (kivo::IEvent), screen_name, name)
};

}  // namespace veyra::Palem

namespace veyra::Ulon {

// Spelling varies from event to event here: placement, Placement and place are three different
// member names, and none may be aligned with the others.
struct AdsRewardEligible : kivo::IEvent {
    std::string placement;
    DESCRIBE(AdsRewardEligible, (kivo::IEvent), placement)
};

struct AdsRewardOffer : kivo::IEvent {
    std::string Placement;
    DESCRIBE(AdsRewardOffer, (kivo::IEvent), Placement)
};

struct AdsRewardedDownloaded : kivo::IEvent {
    std::string place;
    std::int64_t loadingMilis = 0;
    DESCRIBE(AdsRewardedDownloaded, (kivo::IEvent), place, loadingMilis)
};

struct AdsRewardedCalled : kivo::IEvent {};

struct LevelSkipped : kivo::IEvent {
    // Capitalised, unlike level and time_spent in the Palem events.
    int Level = 0;
    int Time = 0;
    DESCRIBE(LevelSkipped, (kivo::IEvent), Level, Time)
};

// Nothing builds these three; a tracker's table names them.
struct AdInterClick;
// A declaration is enough for engine::TypeId::Of, which the factory uses to list them. Building
// one would first need a definition.
struct AdInterFail;
struct AdsRewardFail;

}  // namespace veyra::Ulon
