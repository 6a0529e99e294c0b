/*
 * Feeds Adjust from the signals that BaseTracker receives and feeds Adjust's attribution back to
 * the trackers. Ordinary events arrive in OnEvent under their final name and pass only if that
 * name is a known token, while ad revenue skips the tokens through a delegate keyed by its class.
 * Attribution takes the opposite way: the callback given to InitSdk turns it into an event on the
 * signal bus.
 */
#include "services/analytics/adjust/adjust_tracker.h"

#include <array>

#include "framework/config/analytic_config.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "services/analytics/ad_revenue_constants.h"

namespace kivo {

namespace {

using namespace AdRevenueConstants;

// Pairs our source id with the name that Adjust is given for it. The ids are string views, so the
// lookup compares text and not pointers.
constexpr auto kAdRevenueSourceMapping = std::to_array<std::pair<std::string_view, const char*>>({
    {kSourceAppLovinMax, "applovin_max_sdk"},
    {kSourceMopub, "mopub"},
    {kSourceAdMob, "admob_sdk"},
    {kSourceYandex, "yandex_sdk"},
    {kSourceLevelPlay, "ironsource_sdk"},
    {kSourceAdmost, "admost_sdk"},
    {kSourceHeliumChartboost, "helium_chartboost_sdk"},
    {kSourcePublisher, "publisher_sdk"},
    {kSourceImmersiveAds, "immersive_ads_sdk"},
    {kSourceGadsmeAds, "gadsme_ads"},
});

// Scans the table in order, so "max" gives "applovin_max_sdk". An id without a row throws, as
// there is no fallback name under which revenue could be booked.
const char* AdjustSourceOf(std::string_view sourceId) {
    for (const auto& [id, source] : kAdRevenueSourceMapping) {
        if (id == sourceId) return source;
    }
    throw engine::NotFoundError("Adjust has no revenue source for '{}'", sourceId);
}

}  // namespace

AdjustTracker::AdjustTracker(sdk::IAdjustClient& client, ILogService& logger, SignalBus& signalBus,
                             const AnalyticConfig& analyticConfig,
                             const AnalyticsEventCustomizationConfig& routing)
    : BaseTracker(signalBus, routing), client_(client), logger_(logger), analyticConfig_(analyticConfig) {
    // Only the mapped values are kept, because the base class has already replaced the class name
    // by its token when OnEvent is called.
    for (const auto& [name, token] : routing.CustomEventKeys) eventTokens_.insert(token);
    // An empty set is logged but does not stop the tracker: OnEvent then drops every event, while
    // ad revenue still goes out.
    if (eventTokens_.empty()) logger_.Error("CustomEventKeys is empty, please Init in your ProjectInstaller");
    // The base class looks here before it applies the routing, so neither IgnoreEvents nor the
    // token check can hold back ad revenue.
    customEventDelegates_[engine::TypeId::Of<AdsRevenueEvent>()] = {this, &AdjustTracker::TrackAdsRevenue};
}

void AdjustTracker::TrackerSetup() {
    logger_.Log("setting up adjust tracker");
    client_.InitSdk({
        .appToken = analyticConfig_.AdjustAppToken(),
        .environment = sdk::AdjustConfig::Environment::Production,
        .attConsentWaitingInterval = 120,
        .isSendingInBackgroundEnabled = true,
        .isCostDataInAttributionEnabled = true,
        .attributionChanged = {this, &AdjustTracker::OnAttributionChanged},
    });
    // Releases the events that were held so far. It waits only for InitSdk to return, not for an
    // attribution.
    trackerReady_.Complete();
}

void AdjustTracker::OnEvent(const std::string& eventToken, const std::optional<AnalyticValues>& data) {
    // An event class without a mapping arrives in snake case and normally stops here. A
    // CustomEvent is not renamed, so its EventName must itself be one of the tokens.
    if (!eventTokens_.contains(eventToken)) return;
    sdk::AdjustEvent event{.token = eventToken};
    std::string pairs;
    for (const auto& [key, value] : data.value_or(AnalyticValues{})) {
        // A null is left out of what Adjust gets but stays in the log line with nothing after its
        // colon, as in "level: 3, mode: ". An event without data is still sent, with no
        // parameters.
        if (!IsNull(value)) event.callbackParameters.emplace_back(key, TextOf(value));
        pairs += fmt::format("{}{}: {}", pairs.empty() ? "" : ", ", key, TextOf(value));
    }
    logger_.Log(fmt::format("Adjust: OnEvent {} with data: {}", eventToken, pairs));
    client_.TrackEvent(event);
}

void AdjustTracker::TrackAdsRevenue(const AnyEvent& trackedEvent, const std::optional<AnalyticValues>&) {
    const auto* ad = trackedEvent.As<AdsRevenueEvent>();
    if (!ad) return logger_.Error("trackedEvent in AdsRevenue is not of correct type");
    const std::string placement = ad->Placement.value_or("");
    // The source is looked up while the argument is being built, so an unknown id throws before
    // the client is called and nothing is sent or logged as sent.
    client_.TrackAdRevenue({AdjustSourceOf(ad->AdsRevenueSourceId), ad->Revenue, ad->Currency, ad->AdNetwork,
                            ad->AdUnit, placement});
    logger_.Log(fmt::format("Adjust: OnEvent Ad Revenue : {} - {} - {} - {} - {} - {}", ad->AdUnit,
                            ad->AdFormat, ad->AdNetwork, placement, ad->Currency, ad->Revenue));
}

void AdjustTracker::OnAttributionChanged(const std::optional<sdk::AdjustAttribution>& attribution) {
    if (!attribution) return logger_.Warning("Attribution data is null.");
    logger_.Log("Attribution Data Received:");
    AnalyticValues table;
    // The label is for the log and the key for the table, and they can differ: "Ad Group" is
    // logged but "AdGroup" is stored.
    const auto take = [&](const char* label, const char* key, const std::string& value) {
        logger_.Log(fmt::format("{}: {}", label, value));
        table[key] = value;
    };
    take("Network", "Network", attribution->network);
    take("Campaign", "Campaign", attribution->campaign);
    take("Ad Group", "AdGroup", attribution->adGroup);
    take("Creative", "Creative", attribution->creative);
    take("Click Label", "ClickLabel", attribution->clickLabel);
    take("Tracker Token", "TrackerToken", attribution->trackerToken);
    take("Tracker Name", "TrackerName", attribution->trackerName);
    // Fired straight on the bus, so it does not take a place in the hub's queue. The same table
    // serves as the event's properties and as the changed user properties. This tracker hears the
    // signal too, and its own OnEvent drops it unless "AttributionChanged" is a token.
    signalBus_.Fire(
        EventTrackedSignal{CustomEvent{.EventName = "AttributionChanged", .EventProperties = table}, table});
}

}  // namespace kivo
