/*
 * Subscribes to the signals of play, screens, ads and revenue and turns each into events and user
 * properties. Initialize starts the analytics services, renews the lifetime that all subscriptions
 * hang on and then registers the handlers. Most handlers ask the factory for an event and pass it
 * to Track, which filters out unnamed ones and refreshes the factory's own properties before
 * sending. Events with fixed names go through TrackNamed, while the two detailed level events go
 * straight to the services. Where a handler both sets a property and tracks an event about ads,
 * the property is set first.
 */
#include "template/analytics/analytic_handler.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "framework/application/application_signals.h"
#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/handle_user_data_services.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"
#include "template/ads/ads_controller.h"
#include "template/analytics/common_events.h"
#include "template/daily_reward/daily_reward_controller.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/progress/level_signals.h"
#include "template/session/game_session_data_controller.h"

namespace veyra {
namespace {

using namespace kivo;
using Factory = IAnalyticEventFactory;

/// Revenue is summed over every run of this many full-screen ads.
constexpr std::array kSumAdsEventList{2, 3, 4, 5, 6, 10};
// Inclusive: level 50 still sends play_level_50, level 51 sends no such event.
constexpr int kLastLevelWithOwnEvent = 50;

// Keys are compared exactly, including case, with the ad format of a revenue signal.
constexpr std::array<std::pair<std::string_view, const char*>, 3> kShowSuccessEventOfFormat{{
    {"Banner", "banner_show_success"},
    {"CollapsibleBanner", "collap_banner_show_success"},
    {"MREC", "mrec_show_success"},
}};

// Removes the word wherever it occurs, by splitting the text at it and joining the pieces again.
std::string Without(const std::string& text, std::string_view word) {
    std::string rest;
    for (const std::string& piece : engine::Split(text, word)) rest += piece;
    return rest;
}

}  // namespace

// Only stores references, all of which must outlive the handler. Nothing is heard until
// Initialize.
VeyraAnalyticHandler::VeyraAnalyticHandler(SignalBus& signalBus, IAnalyticServices& analyticServices,
                                           IAnalyticEventFactory& factory, VeyraLevelDataController& levels,
                                           VeyraInventoryDataController& inventory,
                                           VeyraDailyRewardController& dailyReward,
                                           VeyraGameSessionDataController& session, VeyraAdsController& ads)
    : signalBus_(signalBus),
      analyticServices_(analyticServices),
      factory_(factory),
      levels_(levels),
      inventory_(inventory),
      dailyReward_(dailyReward),
      session_(session),
      ads_(ads) {}

template <class Signal>
void VeyraAnalyticHandler::On(auto handle) {
    // Every subscription takes the current lifetime of listening_, so ending that one source in
    // Dispose covers them all.
    signalBus_.Subscribe<Signal>({listening_.Get(), std::move(handle)});
}

template <class Signal>
void VeyraAnalyticHandler::Report(AnyEvent (Factory::*make)(const std::string&)) {
    // Calling through a member pointer still dispatches virtually, so the registered factory's
    // override runs. This suits signals whose event needs nothing but the placement.
    On<Signal>([this, make](const Signal& signal) { Track((factory_.*make)(signal.Placement)); });
}

void VeyraAnalyticHandler::Initialize() {
    // Started before any subscription, so that no handler tracks into services that have not been
    // started.
    analyticServices_.Start();
    // Must come before the first On, which reads the lifetime from here.
    listening_.Renew();
    ListenToPlay();
    ListenToBannersAndInterstitials();
    ListenToRewardedAds();
    ListenToAppOpenAds();
    // The lambda makes a virtual call, so a subclass that overrides the handler needs no
    // subscription of its own.
    On<AdRevenueSignal>([this](const auto& signal) { AddRevenueHandler(signal); });
    // The day properties read the first opening date and the session count, so they wait for the
    // user data.
    On<UserDataLoadedSignal>([this] { SetDayProperties(listening_.Get()); });
}

void VeyraAnalyticHandler::ListenToPlay() {
    On<TutorialCompletionSignal>([this](const auto& signal) {
        Track(factory_.TutorialCompletion(signal.Success, signal.TutorialId));
    });
    On<LevelStartedSignal>([this](const auto& signal) { LevelStartedHandler(signal); });
    On<LevelEndedSignal>([this](const auto& signal) { LevelEndedHandler(signal); });
    On<LevelSkippedSignal>(
        [this](const auto& signal) { Track(factory_.LevelSkipped(signal.Level, signal.Time)); });
    On<OnUpdateCurrencySignal>([this](const auto& signal) { UpdateCurrencyHandler(signal); });
    On<ScreenShowSignal>([this](const auto& signal) { ScreenShowHandler(signal); });
    On<ApplicationQuitSignal>([this] {
        // Set before the level is lost, so that a level end raised by that call already reports
        // the level as abandoned.
        isLevelAbandoned_ = true;
        levels_.LoseCurrentLevel();
    });
}

void VeyraAnalyticHandler::ListenToBannersAndInterstitials() {
    On<BannerAdLoadedSignal>([this] {
        // Banners have no separate display signal here, so a load counts as both a show and a
        // load.
        Track(factory_.BannerAdShow());
        Track(factory_.BannerAdLoad());
    });
    On<BannerAdLoadFailedSignal>(
        [this](const auto& signal) { Track(factory_.BannerAdLoadFail(signal.Message)); });

    On<InterstitialAdEligibleSignal>([this](const auto& signal) {
        Track(factory_.InterstitialEligible(signal.Placement));
        // The placement becomes part of the name: "shop" gives Inters_Eligible_shop. Each
        // placement thus has an event of its own beside the general one.
        TrackNamed("Inters_Eligible_" + signal.Placement);
    });
    Report<InterstitialAdCalledSignal>(&Factory::InterstitialCalled);
    Report<InterstitialAdClickedSignal>(&Factory::InterstitialClick);
    On<InterstitialAdLoadedSignal>([this](const auto& signal) {
        Track(factory_.InterstitialDownloaded(signal.Placement, signal.LoadingMilis));
    });
    On<InterstitialAdLoadFailedSignal>([this](const auto& signal) {
        Track(factory_.InterstitialDownloadFailed(signal.Placement, signal.Message, signal.LoadingMilis));
    });
    On<InterstitialAdDisplayedSignal>([this](const auto& signal) { InterstitialAdDisplayedHandler(signal); });
    // The level is given as 0 because only the display event reports the real one.
    On<InterstitialAdClosedSignal>(
        [this](const auto& signal) { Track(factory_.InterstitialShowCompleted(0, signal.Placement)); });
}

void VeyraAnalyticHandler::ListenToRewardedAds() {
    On<RewardedInterstitialAdCompletedSignal>([this](const auto& signal) {
        // The properties are updated even if the factory answers with an unnamed event and Track
        // then sends nothing.
        SetRewardedProperties(signal.Placement);
        Track(factory_.RewardedInterstitialAdDisplayed(levels_.CurrentLevel(), signal.Placement));
    });
    Report<RewardedAdOfferSignal>(&Factory::RewardedVideoOffer);
    On<RewardedAdEligibleSignal>([this](const auto& signal) {
        Track(factory_.RewardedVideoEligible(signal.Placement));
        TrackNamed("Reward_Eligible_" + signal.Placement);
    });
    Report<RewardedAdCalledSignal>(&Factory::RewardedVideoCalled);
    Report<RewardedAdClickedSignal>(&Factory::RewardedVideoClick);
    On<RewardedAdDisplayedSignal>([this](const auto& signal) {
        SetRewardedProperties(signal.Placement);
        Track(factory_.RewardedVideoShow(levels_.CurrentLevel(), signal.Placement));
        TrackNamed("Reward_Display_" + signal.Placement);
    });
    On<RewardedAdLoadFailedSignal>(
        [this](const auto& signal) { Track(factory_.RewardedLoadFail(signal.Placement, signal.Message)); });
    // The factory method wants a message, but only the placement is passed on from this signal.
    On<RewardedAdShowFailedSignal>(
        [this](const auto& signal) { Track(factory_.RewardedVideoShowFail(signal.Placement, "")); });
    On<RewardedAdLoadedSignal>([this](const auto& signal) {
        Track(factory_.RewardedVideoDownloaded(signal.Placement, signal.LoadingTime));
    });
    // Completion and skipping end in the same factory method and differ only in the last argument.
    On<RewardedAdCompletedSignal>([this](const auto& signal) {
        Track(factory_.RewardedVideoShowCompleted(0, signal.Placement, true));
    });
    On<RewardedSkippedSignal>([this](const auto& signal) {
        Track(factory_.RewardedVideoShowCompleted(0, signal.Placement, false));
    });
}

void VeyraAnalyticHandler::ListenToAppOpenAds() {
    Report<AppOpenFullScreenContentOpenedSignal>(&Factory::AppOpenFullScreenContentOpened);
    Report<AppOpenFullScreenContentFailedSignal>(&Factory::AppOpenFullScreenContentFailed);
    Report<AppOpenFullScreenContentClosedSignal>(&Factory::AppOpenFullScreenContentClosed);
    // The two load events carry no placement, so they cannot go through Report.
    On<AppOpenLoadedSignal>([this] { Track(factory_.AppOpenLoaded()); });
    On<AppOpenLoadFailedSignal>([this] { Track(factory_.AppOpenLoadFailed()); });
    Report<AppOpenEligibleSignal>(&Factory::AppOpenEligible);
    Report<AppOpenCalledSignal>(&Factory::AppOpenCalled);
    Report<AppOpenClickedSignal>(&Factory::AppOpenClicked);
}

void VeyraAnalyticHandler::LevelStartedHandler(const LevelStartedSignal& signal) {
    const auto current = levels_.GetCurrentLevelData();
    // The property follows the level controller's current record, whereas the events below take
    // the level from the signal.
    SetProperty(factory_.LastLevelProperty(), current->Level);
    Track(factory_.LevelStart(signal.Level, inventory_.GetCurrencyValue()));

    // A fresh identifier per start, kept so that the matching vy_level_end can be joined to this
    // vy_level_start.
    uniqueId_ = engine::GameRandom().NextUuid().ToString();
    // Sent directly to the services, so ForceUpdateAllProperties does not run again for it. The 1
    // added to the attempts is the one now starting: 2 losses and 1 win give 4.
    analyticServices_.Track(CustomEvent{.EventName = "vy_level_start",
                                        .EventProperties = AnalyticValues{
                                            {"game_mode", signal.Mode},
                                            {"ID", uniqueId_},
                                            {"level_id", signal.Level},
                                            {"time_stamp", signal.TimeStamp},
                                            {"attempts", current->LoseCount + current->WinCount + 1},
                                        }});
    if (signal.Level <= kLastLevelWithOwnEvent) TrackNamed(fmt::format("play_level_{}", signal.Level));
}

// Reports a finished level, won or lost, from the signal and from the record of that level, which
// may differ from the current one.
void VeyraAnalyticHandler::LevelEndedHandler(const LevelEndedSignal& signal) {
    const auto record = levels_.GetLevelData(signal.Level);
    SetProperty(factory_.LevelMaxProperty(), levels_.MaxLevel());
    Track(signal.IsWin ? factory_.LevelWin(signal.Level, signal.Time, record->WinCount)
                       : factory_.LevelLose(signal.Level, signal.Time, record->LoseCount));
    // A win count of 1 means the first win only because the record is expected to include the win
    // being reported.
    if (signal.IsWin && record->WinCount == 1) Track(factory_.FirstWin(signal.Level, signal.Time));

    // Nothing is added to the attempts here, unlike at the start, since the record should already
    // hold the finished one. A fourth attempt is then 4 in both events.
    analyticServices_.Track(CustomEvent{.EventName = "vy_level_end",
                                        .EventProperties = AnalyticValues{
                                            {"game_mode", signal.Mode},
                                            {"ID", uniqueId_},
                                            {"level_id", signal.Level},
                                            {"time_spent", signal.Time},
                                            {"context", signal.IsWin ? 1 : 0},
                                            {"level_abandoned", isLevelAbandoned_ ? 1 : 0},
                                            {"attempts", record->LoseCount + record->WinCount},
                                        }});
    TrackLevelMilestone(signal);
}

// The complete events are sent for a loss as well as a win. Losing level 5 sends CompleteLevel5
// alone, winning it sends WinLevel5 too. Level 1 has no separate win event.
void VeyraAnalyticHandler::TrackLevelMilestone(const LevelEndedSignal& signal) {
    if (signal.Level == 1) {
        Track(CommonEvents::CompleteLevel1{});
    } else if (signal.Level == 5) {
        Track(CommonEvents::CompleteLevel5{});
        if (signal.IsWin) Track(CommonEvents::WinLevel5{});
    } else if (signal.Level == 10) {
        Track(CommonEvents::CompleteLevel10{});
        if (signal.IsWin) Track(CommonEvents::WinLevel10{});
    }
}

void VeyraAnalyticHandler::UpdateCurrencyHandler(const OnUpdateCurrencySignal& signal) {
    const auto currency = inventory_.GetCurrencyData(signal.Id);
    // A gain updates the earned total and returns, so the spent total below is left alone.
    if (signal.Amount > 0) {
        Track(factory_.EarnVirtualCurrency(signal.Id, signal.Amount, signal.Source, levels_.CurrentLevel()));
        SetProperty(factory_.TotalVirtualCurrencyEarnedProperty(), currency->TotalEarned);
        return;
    }
    if (signal.Amount < 0)
        Track(factory_.SpendVirtualCurrency(signal.Id, signal.Amount, signal.Source, levels_.CurrentLevel()));
    // What was earned and is no longer held counts as spent: 500 earned with 180 left gives 320. A
    // change of zero also reaches this line, without an event.
    SetProperty(factory_.TotalVirtualCurrencySpentProperty(), currency->TotalEarned - currency->Value);
}

void VeyraAnalyticHandler::ScreenShowHandler(const ScreenShowSignal& signal) {
    std::string name = signal.ScreenPresenter->ClassName();
    // Cuts the class name down to the part that tells screens apart: ShopPopupPresenter becomes
    // Shop, and the event EnterShop.
    for (const char* word : {"Screen", "Popup", "Presenter"}) name = Without(name, word);
    TrackNamed("Enter" + name);
}

void VeyraAnalyticHandler::InterstitialAdDisplayedHandler(const InterstitialAdDisplayedSignal& signal) {
    SetProperty(factory_.LastAdsPlacementProperty(), signal.Placement);
    // The call to the ads controller supplies the new total, so it belongs here once per displayed
    // ad.
    SetProperty(factory_.TotalInterstitialAdsProperty(), ads_.WatchInterstitialAds());
    Track(factory_.InterstitialShow(levels_.GetCurrentLevelData()->Level, signal.Placement));
    TrackNamed("Inters_Display_" + signal.Placement);
}

// Shared by rewarded ads, when displayed, and rewarded interstitials, when completed, so both feed
// one total.
void VeyraAnalyticHandler::SetRewardedProperties(const std::string& place) {
    SetProperty(factory_.LastAdsPlacementProperty(), place);
    SetProperty(factory_.TotalRewardedAdsProperty(), ads_.WatchRewardedAds());
}

void VeyraAnalyticHandler::AddRevenueHandler(const AdRevenueSignal& signal) {
    const AdsRevenueEvent& paid = signal.AdsRevenueEvent;
    if (paid.AdFormat == "REWARDED" || paid.AdFormat == "INTER") {
        // Counted before the sums are asked for, so that this ad's revenue can be part of them.
        ads_.CountAdsImpression(paid.Revenue);
        for (const int count : kSumAdsEventList) {
            const std::optional<double> sum = ads_.TryGetCircleSumInterstitialAndRewardedAdsRevenue(count);
            // No sum for this run length, but a longer one may still have its own, so the loop
            // goes on.
            if (!sum) continue;
            const AnalyticValues parameters{{"currency", paid.Currency}, {"revenue", *sum}, {"value", *sum}};
            // Both events carry the same parameters, with the sum under two keys. If the lengths
            // 2, 3 and 6 all yield a sum, one paid ad sends six events.
            TrackNamed(fmt::format("ad_engagement_value_{}", count), parameters);
            TrackNamed(fmt::format("ad_impression_{}", count), parameters);
        }
    }
    // Runs for every format, but the full-screen formats above match no entry. The revenue signal
    // serves as proof that the banner was shown.
    for (const auto& [format, name] : kShowSuccessEventOfFormat) {
        if (paid.AdFormat != format) continue;
        TrackNamed(name, AnalyticValues{{"ad_platform", paid.AdNetwork},
                                        {"placement", ToAnalyticValue(engine::RefTo(paid.Placement))}});
    }
}

engine::Task<> VeyraAnalyticHandler::SetDayProperties(engine::Lifetime) {
    // The session controller counts this run on the same signal, after us.
    co_await engine::EndOf(engine::Phase::EndOfFrame);
    // Both times are cut to their dates, so calendar days are counted, not spans of 24 hours.
    // First opened at 23:50 and again at 00:10 gives 1.
    const engine::TimeSpan age = engine::Time().Now().Date() - dailyReward_.GetFirstTimeOpenedDate().Date();
    SetProperty(factory_.RetentionDayProperty(), age.Days());
    SetProperty(factory_.DaysPlayedProperty(), session_.OpenTime());
}

void VeyraAnalyticHandler::Track(AnyEvent event) {
    // The type is checked before the cast. Events of other types have no name to test and always
    // pass.
    if (event.Class() == engine::TypeId::Of<CustomEvent>() && event.As<CustomEvent>()->EventName.empty())
        return;
    // Comes before the event is sent, so that it goes out with up-to-date properties.
    factory_.ForceUpdateAllProperties();
    analyticServices_.Track(std::move(event));
}

// Wraps the name in a custom event and sends it through Track, so an empty name is dropped here
// too.
void VeyraAnalyticHandler::TrackNamed(std::string name, std::optional<AnalyticValues> parameters) {
    Track(CustomEvent{.EventName = std::move(name), .EventProperties = std::move(parameters)});
}

// Stores the value only; no event is tracked for it.
void VeyraAnalyticHandler::SetProperty(const std::string& name, AnalyticValue value) {
    analyticServices_.UserProperties().Set(name, std::move(value));
}

}  // namespace veyra
