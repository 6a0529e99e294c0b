/*
 * Builds the events of the Palem scheme, drawn from two sets, Palem and Ulon. The constructor
 * fills the Firebase and AppsFlyer tables that the base class holds; after that each override only
 * packs its arguments into an event. Three of them need more than their arguments: the two ad show
 * events ask for the connection state, and the level start asks for the stored level status.
 * Builders not overridden here come from the base class.
 */
#include "template/analytics/palem_analytic_event_factory.h"

#include "services/analytics/analytic_events.h"
#include "template/analytics/palem_events.h"
#include "template/device/internet_service.h"
#include "template/progress/level_data_controller.h"

namespace veyra {

PalemAnalyticEventFactory::PalemAnalyticEventFactory(kivo::SignalBus& signalBus,
                                                     kivo::IAnalyticServices& analyticServices,
                                                     IInternetService& internetService,
                                                     VeyraLevelDataController& levelDataController)
    : BaseAnalyticEventFactory(signalBus, analyticServices, levelDataController),
      internetService_(internetService) {
    // The keys are class names written as text, so the compiler does not notice when a class is
    // renamed and its key is not. The first names a common event, the other two Palem events. The
    // tables already exist here, as the base class is constructed first.
    fireBaseTable_.CustomEventKeys = {
        {"AppOpenFullScreenContentOpened", "aoa_show_success"},
        {"ShowInterstitialAds", "inter_show_success"},
        {"RewardedAdsSuccess", "rewarded_show_success"},
    };
    // Goes by type rather than by name. AdsRewardOffer is listed although RewardedVideoOffer
    // builds it: the entry concerns AppsFlyer alone, and the Firebase table has none like it.
    appsFlyerTable_.IgnoreEvents = {
        engine::TypeId::Of<kivo::GameStarted>(),    engine::TypeId::Of<Ulon::AdInterClick>(),
        engine::TypeId::Of<Ulon::AdInterFail>(),    engine::TypeId::Of<Ulon::AdsRewardFail>(),
        engine::TypeId::Of<Ulon::AdsRewardOffer>(),
    };
    appsFlyerTable_.CustomEventKeys = {
        {"BannerShown", "af_banner_shown"},
        {"LevelComplete", "af_level_achieved"},
        {"AdInterLoad", "af_inters_api_called"},
        {"AdInterShow", "af_inters_displayed"},
        {"AdInterDownloaded", "af_inters_ad_eligible"},
        {"AdsRewardClick", "af_rewarded_ad_eligible"},
        {"AdsRewardedDownloaded", "af_rewarded_api_called"},
        {"AdsRewardShow", "af_rewarded_displayed"},
        {"AdsRewardComplete", "af_rewarded_ad_completed"},
    };
}

// The connection is checked when the event is built, so build it at the moment of showing. The
// level is dropped, as the event has no member for it.
kivo::AnyEvent PalemAnalyticEventFactory::InterstitialShow(int, const std::string& place) {
    return Palem::ShowInterstitialAds{.internet_available = internetService_.IsInternetAvailable(),
                                      .placement = place};
}

kivo::AnyEvent PalemAnalyticEventFactory::InterstitialShowCompleted(int, const std::string& place) {
    return Palem::InterstitialAdsSuccess{.placement = place};
}

kivo::AnyEvent PalemAnalyticEventFactory::RewardedVideoEligible(const std::string& place) {
    return Ulon::AdsRewardEligible{.placement = place};
}

// The capital in Placement is this event's own spelling; AdsRewardEligible writes it small.
kivo::AnyEvent PalemAnalyticEventFactory::RewardedVideoOffer(const std::string& place) {
    return Ulon::AdsRewardOffer{.Placement = place};
}

kivo::AnyEvent PalemAnalyticEventFactory::RewardedVideoDownloaded(const std::string& place,
                                                                  std::int64_t loadingMilis) {
    return Ulon::AdsRewardedDownloaded{.place = place, .loadingMilis = loadingMilis};
}

// The event has no members, so the place is not reported.
kivo::AnyEvent PalemAnalyticEventFactory::RewardedVideoCalled(const std::string&) {
    return Ulon::AdsRewardedCalled{};
}

kivo::AnyEvent PalemAnalyticEventFactory::RewardedVideoShow(int, const std::string& place) {
    return Palem::ShowRewardedAds{.internet_available = internetService_.IsInternetAvailable(),
                                  .placement = place};
}

// Both endings give the same event, and only result tells them apart.
kivo::AnyEvent PalemAnalyticEventFactory::RewardedVideoShowCompleted(int, const std::string& place,
                                                                     bool isRewarded) {
    return Palem::RewardedAdsSuccess{.placement = place, .result = isRewarded ? "success" : "skip"};
}

kivo::AnyEvent PalemAnalyticEventFactory::LevelStart(int level, int) {
    // The stored status is read now, so call this before anything in the new attempt changes it.
    // If level 3 is stored as Passed the event is {3, true}; with any other status it is {3,
    // false}. The record is used at once, so the level must be one that the controller has data
    // for.
    const bool isPassed = levelDataController_.GetLevelData(level)->LevelStatus == LevelData::Status::Passed;
    return Palem::LevelStart{.level = level, .restart = isPassed};
}

kivo::AnyEvent PalemAnalyticEventFactory::LevelWin(int level, int timeSpent, int) {
    return Palem::LevelPassed{.level = level, .time_spent = timeSpent};
}

kivo::AnyEvent PalemAnalyticEventFactory::LevelLose(int level, int timeSpent, int) {
    return Palem::LevelFailed{.level = level, .time_spent = timeSpent};
}

// Skipping uses the Ulon event, while winning and losing use Palem's.
kivo::AnyEvent PalemAnalyticEventFactory::LevelSkipped(int level, int timeSpent) {
    return Ulon::LevelSkipped{.Level = level, .Time = timeSpent};
}

}  // namespace veyra
