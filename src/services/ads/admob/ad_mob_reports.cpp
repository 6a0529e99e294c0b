/*
 * Builds the ad description and the revenue event that the AdMob services attach to their signals
 * and analytics.
 */
#include "services/ads/admob/ad_mob_reports.h"

#include "services/analytics/ad_revenue_constants.h"

namespace kivo {

AdInfo AdMobInfo(const std::string& adUnitId, const std::string& format) {
    return {.AdPlatform = "admob", .AdUnitId = adUnitId, .AdFormat = format};
}

AdsRevenueEvent AdMobRevenue(const AdInfo& ad, const sdk::AdValue& value) {
    // The SDK counts in millionths of a currency unit: 2500 micros become 0.0025.
    return {
        .AdsRevenueSourceId = AdRevenueConstants::kSourceAdMob,
        .AdNetwork = "AdMob",
        .AdUnit = ad.AdUnitId,
        .AdFormat = ad.AdFormat,
        .Revenue = static_cast<double>(value.micros) / 1e6,
    };
}

}  // namespace kivo
