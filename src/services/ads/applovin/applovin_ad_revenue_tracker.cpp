/*
 * Hooks one handler to the paid-revenue callbacks of five ad formats and turns each report into an
 * AdsRevenueEvent for the rest of the game.
 */
#include "services/ads/applovin/applovin_ad_revenue_tracker.h"

#include "framework/signals/signal_bus.h"
#include "services/analytics/ad_revenue_constants.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"

namespace kivo {

void ApplovinAdRevenueTracker::Initialize() {
    using enum sdk::AdFormat;
    // A format left out of this list would have its revenue go unreported here.
    for (const sdk::AdFormat format : {Banner, Interstitial, Rewarded, AppOpen, Mrec}) {
        client_.Callbacks(format).revenuePaid.Add({this, &ApplovinAdRevenueTracker::OnOnAdRevenuePaidEvent});
    }
}

void ApplovinAdRevenueTracker::OnOnAdRevenuePaidEvent(const sdk::MaxReport& report) {
    // Without ad info there is nothing to build an event from, so neither the bus nor analytics
    // hears of such a report.
    if (!report.adInfo) return;
    const sdk::MaxAdInfo& ad = *report.adInfo;
    const AdsRevenueEvent event{
        .AdsRevenueSourceId = AdRevenueConstants::kSourceAppLovinMax,
        .AdNetwork = ad.networkName,
        .AdUnit = ad.adUnitIdentifier,
        .AdFormat = ad.adFormat,
        .NetworkPlacement = ad.networkPlacement,
        .Placement = ad.placement,
        .Revenue = ad.revenue,
    };
    signalBus_.Fire(AdRevenueSignal{event});
    analyticServices_.Track(event);
}

}  // namespace kivo
