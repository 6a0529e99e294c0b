/*
 * Builds the default events, mostly plain structures from CommonEvents filled with the arguments.
 * These methods only return the event; the caller tracks it. Ad revenue is the exception: the
 * constructor subscribes to its signal, and OnAdsRevenue sends the event to the analytics services
 * itself, so it passes by the handler's Track and its property refresh. Several methods ignore
 * arguments that the interface offers for other schemes, such as win counts and some error
 * messages.
 */
#include "template/analytics/base_analytic_event_factory.h"

#include "framework/signals/signal_bus.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"
#include "template/analytics/common_events.h"
#include "template/progress/level_data_controller.h"

namespace veyra {

BaseAnalyticEventFactory::BaseAnalyticEventFactory(kivo::SignalBus& signalBus,
                                                   kivo::IAnalyticServices& analyticServices,
                                                   VeyraLevelDataController& levelDataController)
    : analyticServices_(analyticServices), levelDataController_(levelDataController) {
    // Listening begins with construction, so revenue is reported whether or not the analytic
    // handler has been initialized.
    signalBus.Subscribe<kivo::AdRevenueSignal>({this, &BaseAnalyticEventFactory::OnAdsRevenue});
}

// Sends one event per paid ad of whatever format, whereas the handler's own revenue events depend
// on the format.
void BaseAnalyticEventFactory::OnAdsRevenue(const kivo::AdRevenueSignal& signal) {
    const kivo::AdsRevenueEvent& paid = signal.AdsRevenueEvent;
    // Here ad_platform is the revenue source and ad_source the network. The handler's banner
    // success events put the network under ad_platform, so the two must not be compared by key
    // alone. The level is the one current when the revenue arrives.
    kivo::AnalyticValues parameters{
        {"ad_platform", paid.AdsRevenueSourceId},
        {"ad_source", paid.AdNetwork},
        {"ad_unit_name", paid.AdUnit},
        {"ad_format", paid.AdFormat},
        {"placement", kivo::ToAnalyticValue(engine::RefTo(paid.Placement))},
        {"currency", paid.Currency},
        {"value", paid.Revenue},
        {"level_id", levelDataController_.CurrentLevel()},
    };
    // The name comes from EvenName(), which keeps this method the same for schemes that call the
    // event differently.
    analyticServices_.Track(
        kivo::CustomEvent{.EventName = EvenName(), .EventProperties = std::move(parameters)});
}

kivo::AnyEvent BaseAnalyticEventFactory::BannerAdShow() {
    // This event type belongs to the framework, not to CommonEvents like the other banner events.
    return kivo::BannerShown{};
}

kivo::AnyEvent BaseAnalyticEventFactory::BannerAdLoadFail(const std::string& msg) {
    return CommonEvents::BannerLoadFail{.errormsg = msg};
}

kivo::AnyEvent BaseAnalyticEventFactory::BannerAdLoad() {
    return CommonEvents::BannerLoad{};
}

kivo::AnyEvent BaseAnalyticEventFactory::InterstitialEligible(const std::string& place) {
    // The inner braces fill the nested part that holds the placement. Its field is spelled
    // placememt, and the initializer has to match that spelling.
    return CommonEvents::InterstitialAdEligible{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::InterstitialShow(int level, const std::string& place) {
    // The level follows the nested placement part by position, so the order of the fields matters.
    return CommonEvents::InterstitialAdDisplayed{{.placememt = place}, level};
}

// The level is left out of the event; the handler has only a 0 to give for it.
kivo::AnyEvent BaseAnalyticEventFactory::InterstitialShowCompleted(int, const std::string& place) {
    return CommonEvents::InterstitialAdClosed{{.placememt = place}};
}

// The message is dropped: the event tells where showing failed, not why.
kivo::AnyEvent BaseAnalyticEventFactory::InterstitialShowFail(const std::string& place, const std::string&) {
    return CommonEvents::InterstitialAdDisplayedFailed{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::InterstitialClick(const std::string& place) {
    return CommonEvents::InterstitialAdClicked{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::InterstitialDownloaded(const std::string& place,
                                                                std::int64_t loadingMilis) {
    return CommonEvents::InterstitialAdDownloaded{{.placememt = place}, loadingMilis};
}

kivo::AnyEvent BaseAnalyticEventFactory::InterstitialDownloadFailed(const std::string& place,
                                                                    const std::string& message,
                                                                    std::int64_t loadingMilis) {
    // Message first, then loading time, the same order as the parameters. The rewarded counterpart
    // below has them the other way round.
    return CommonEvents::InterstitialAdLoadFailed{{.placememt = place}, message, loadingMilis};
}

kivo::AnyEvent BaseAnalyticEventFactory::InterstitialCalled(const std::string& place) {
    return CommonEvents::InterstitialAdCalled{{.placememt = place}};
}

// Returns a custom event without a name, which the handler's Track discards. Rewarded
// interstitials therefore send no event under this scheme, though their user properties are still
// updated.
kivo::AnyEvent BaseAnalyticEventFactory::RewardedInterstitialAdDisplayed(int, const std::string&) {
    return kivo::CustomEvent{};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoEligible(const std::string& place) {
    return CommonEvents::RewardedAdEligible{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoOffer(const std::string& place) {
    return CommonEvents::RewardedAdOffer{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoDownloaded(const std::string& place,
                                                                 std::int64_t loadingMilis) {
    return CommonEvents::RewardedAdLoaded{{.placememt = place}, loadingMilis};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoDownloadFailed(const std::string& place,
                                                                     std::int64_t loadingMilis) {
    // Shares its event type with RewardedLoadFail. This one knows the loading time and leaves the
    // message empty.
    return CommonEvents::RewardedAdLoadFailed{{.placememt = place}, loadingMilis, ""};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoCalled(const std::string& place) {
    return CommonEvents::RewardedAdCalled{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoShow(int level, const std::string& place) {
    return CommonEvents::RewardedAdDisplayed{{.placememt = place}, level};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoShowFail(const std::string& place, const std::string&) {
    return CommonEvents::RewardedAdShowFail{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedLoadFail(const std::string& place, const std::string& msg) {
    // The counterpart of RewardedVideoDownloadFailed: the message is known here, and the loading
    // time is given as 0.
    return CommonEvents::RewardedAdLoadFailed{{.placememt = place}, 0, msg};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoShowCompleted(int, const std::string& place,
                                                                    bool isRewarded) {
    // Being completed and being skipped are two event types, so the flag itself is not among the
    // fields.
    if (isRewarded) return CommonEvents::RewardedAdCompleted{{.placememt = place}};
    return CommonEvents::RewardedSkipped{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::RewardedVideoClick(const std::string& place) {
    return CommonEvents::RewardedAdLoadClicked{{.placememt = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenLoaded() {
    return CommonEvents::AppOpenLoaded{};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenLoadFailed() {
    return CommonEvents::AppOpenLoadFailed{};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenCalled(const std::string& place) {
    // The app-open events spell their field placement, unlike the interstitial and rewarded ones,
    // so initializers cannot be copied between the groups.
    return CommonEvents::AppOpenCalled{{.placement = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenEligible(const std::string& place) {
    return CommonEvents::AppOpenEligible{{.placement = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenFullScreenContentClosed(const std::string& place) {
    return CommonEvents::AppOpenFullScreenContentClosed{{.placement = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenFullScreenContentFailed(const std::string& place) {
    return CommonEvents::AppOpenFullScreenContentFailed{{.placement = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenFullScreenContentOpened(const std::string& place) {
    return CommonEvents::AppOpenFullScreenContentOpened{{.placement = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::AppOpenClicked(const std::string& place) {
    return CommonEvents::AppOpenClicked{{.placement = place}};
}

kivo::AnyEvent BaseAnalyticEventFactory::LevelStart(int level, int gold) {
    // These fields sit directly in the event, hence the single braces. The level-end events below
    // nest theirs in a common part.
    return CommonEvents::LevelStart{.level = level, .gold = gold};
}

// The win count is ignored; only the level and the time spent are reported.
kivo::AnyEvent BaseAnalyticEventFactory::LevelWin(int level, int timeSpent, int) {
    return CommonEvents::LevelWin{{.level = level, .timeSpent = timeSpent}};
}

kivo::AnyEvent BaseAnalyticEventFactory::LevelLose(int level, int timeSpent, int) {
    return CommonEvents::LevelLose{{.level = level, .timeSpent = timeSpent}};
}

// Does not check that the win is the first. The handler decides that from the level's record
// before calling.
kivo::AnyEvent BaseAnalyticEventFactory::FirstWin(int level, int timeSpent) {
    return CommonEvents::FirstWin{{.level = level, .timeSpent = timeSpent}};
}

kivo::AnyEvent BaseAnalyticEventFactory::LevelSkipped(int level, int timeSpent) {
    return CommonEvents::LevelSkipped{{.level = level, .timeSpent = timeSpent}};
}

kivo::AnyEvent BaseAnalyticEventFactory::EarnVirtualCurrency(const std::string& virtualCurrencyName,
                                                             std::int64_t value,
                                                             const std::optional<std::string>& placement,
                                                             int level) {
    // The empty braces leave the innermost part at its defaults. The amount fills two fields in a
    // row, so earning 50 puts 50 in both. A missing placement is handed on as an empty optional.
    return CommonEvents::EarnVirtualCurrency{{{}, virtualCurrencyName, value, value, placement, level}};
}

kivo::AnyEvent BaseAnalyticEventFactory::SpendVirtualCurrency(const std::string& virtualCurrencyName,
                                                              std::int64_t value,
                                                              const std::optional<std::string>& placement,
                                                              int level) {
    // Same layout as for earning. The sign is kept as given, so a change of -30 appears as -30 in
    // both fields.
    return CommonEvents::SpendVirtualCurrency{{{}, virtualCurrencyName, value, value, placement, level}};
}

kivo::AnyEvent BaseAnalyticEventFactory::TutorialCompletion(bool success, const std::string& tutorialId) {
    return CommonEvents::TutorialCompletion{.success = success, .tutorialId = tutorialId};
}

}  // namespace veyra
