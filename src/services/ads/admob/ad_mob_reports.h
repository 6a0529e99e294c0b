#pragma once

#include <string>

#include "sdk/clients/ads.h"
#include "services/ads/ad_info.h"
#include "services/analytics/analytic_events.h"

namespace kivo {

// How the three AdMob services describe their ads.

AdInfo AdMobInfo(const std::string& adUnitId, const std::string& format);
/// In "USD", whatever currency the value names.
AdsRevenueEvent AdMobRevenue(const AdInfo& ad, const sdk::AdValue& value);

}  // namespace kivo
