#pragma once

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"
#include "template/device/vibration_service.h"

namespace veyra {

using StringToIntDictionary = engine::OrderedMap<std::string, int>;
using IntToBooleanSerializable = engine::OrderedMap<int, bool>;

/// Which days of the cycle can be had early, for an ad.
enum class PreReceiveDailyRewardStrategy { None, NextDay, Custom };
DESCRIBE_ENUM(PreReceiveDailyRewardStrategy, None, NextDay, Custom)

enum class FpsScreenPosition { TopLeft, TopRight, BottomLeft, BottomRight };
DESCRIBE_ENUM(FpsScreenPosition, TopLeft, TopRight, BottomLeft, BottomRight)

enum class TapCheatPosition { TopLeft, TopRight, BottomLeft, BottomRight };
DESCRIBE_ENUM(TapCheatPosition, TopLeft, TopRight, BottomLeft, BottomRight)

/// The gesture that opens the cheat panel.
enum class OrvantaCheatActiveType { TripleTap, TapOnCorner, DrawTripleCircle };
DESCRIBE_ENUM(OrvantaCheatActiveType, TripleTap, TapOnCorner, DrawTripleCircle)

struct DailyRewardConfig {
    /// Whether the popup appears over the screens of `screenTriggerIds` rather than the usual ones.
    bool isCustomScreenTrigger = false;
    std::vector<std::string> screenTriggerIds;
    PreReceiveDailyRewardStrategy preReceiveDailyRewardStrategy = PreReceiveDailyRewardStrategy::None;
    bool showOnFirstOpen = false;
    /// By day, for the Custom strategy.
    IntToBooleanSerializable preReceiveConfig;
    std::string dailyRewardAdPlacementId = "DailyReward";
    std::string notificationId = "daily_reward";

    DESCRIBE(DailyRewardConfig, (), isCustomScreenTrigger, screenTriggerIds, preReceiveDailyRewardStrategy,
             showOnFirstOpen, preReceiveConfig, dailyRewardAdPlacementId, notificationId)
};

struct GameEventRacingConfig {
    std::string RacingCurrency;
    int RacingScoreMax = 1000;
    float RacingMaxProgressionPercent = 0.8f;
    int RacingDay = 7;
    StringToIntDictionary RewardValue;
    std::vector<std::string> IconAddressableSet;

    DESCRIBE(GameEventRacingConfig, (), RacingCurrency, RacingScoreMax, RacingMaxProgressionPercent,
             RacingDay, RewardValue, IconAddressableSet)
};

/// Durations are seconds.
struct NoInternetConfig {
    bool isCustomScreenTrigger = false;
    std::vector<std::string> screenTriggerIds;
    int SessionToShow = 1;
    int ContinuesFailToShow = 3;
    float DelayToCheck = 30;
    float CheckInterval = 1;
    bool PauseGameByTimeScale = false;

    DESCRIBE(NoInternetConfig, (), isCustomScreenTrigger, screenTriggerIds, SessionToShow,
             ContinuesFailToShow, DelayToCheck, CheckInterval, PauseGameByTimeScale)
};

struct RateUsConfig {
    /// Set this to false if you want to use custom logic for showing rate us popup.
    bool isUsingCommonLogic = true;
    /// Set this to true if you want to show rate us popup only on specific screens.
    bool isCustomScreenTrigger = false;
    std::vector<std::string> screenTriggerIds;
    /// Set this to lower or equal 0 if you want to show the rate us popup immediately.
    int SessionToShow = 2;
    int DelayInSecondsTillShow = 60;

    DESCRIBE(RateUsConfig, (), isUsingCommonLogic, isCustomScreenTrigger, screenTriggerIds, SessionToShow,
             DelayInSecondsTillShow)
};

struct QuestSystemConfig {
    int showNotificationAfterSession = 0;
    bool enableQuestClaimSound = false;
    std::string questClaimSoundKey;
    bool enableQuestNotificationSoundKey = false;
    std::string questNotificationSoundKey;

    DESCRIBE(QuestSystemConfig, (), showNotificationAfterSession, enableQuestClaimSound, questClaimSoundKey,
             enableQuestNotificationSoundKey, questNotificationSoundKey)
};

/// How the game has set up the template's features. Authored; nothing writes it at run time.
struct GameFeaturesSetting {
    static constexpr const char* ResourcePath = "GameConfigs/GameFeaturesSetting";

    // These only document what the game uses: nothing reads them.
    bool enableRacingEvent = false;
    bool enableDailyReward = false;
    bool enableNoInternet = false;
    bool enableRateUs = false;
    bool enableNotification = false;
    bool enableBadgeNotify = false;
    bool enableQuestSystem = false;
    bool enableFirebaseAuth = false;
    bool enableDailyQueueReward = false;
    bool enableShowFPS = false;

    GameEventRacingConfig racingConfig;
    DailyRewardConfig dailyRewardConfig;
    NoInternetConfig noInternetConfig;
    RateUsConfig rateUsConfig;
    QuestSystemConfig questSystemConfig;

    bool enableInitHomeScreenManually = true;
    bool showBottomBarWithBanner = false;

    /// Of a button press. Set to None to disable.
    VibrationPresetType vibrationPresetType = VibrationPresetType::Selection;
    /// Set to empty to disable.
    std::string clickButtonSound = "click_button";
    bool enableScaleAnimationOnCLicked = true;

    OrvantaCheatActiveType cheatActiveBy = OrvantaCheatActiveType::DrawTripleCircle;
    TapCheatPosition tapCheatPosition = TapCheatPosition::TopLeft;
    /// In pixels.
    int tapZoneSize = 200;
    int tapCount = 3;

    FpsScreenPosition fpsScreenPosition = FpsScreenPosition::TopLeft;

    DESCRIBE(GameFeaturesSetting, (), enableRacingEvent, enableDailyReward, enableNoInternet, enableRateUs,
             enableNotification, enableBadgeNotify, enableQuestSystem, enableFirebaseAuth,
             enableDailyQueueReward, enableShowFPS, racingConfig, dailyRewardConfig, noInternetConfig,
             rateUsConfig, questSystemConfig, enableInitHomeScreenManually, showBottomBarWithBanner,
             vibrationPresetType, clickButtonSound, enableScaleAnimationOnCLicked, cheatActiveBy,
             tapCheatPosition, tapZoneSize, tapCount, fpsScreenPosition)
};

}  // namespace veyra
