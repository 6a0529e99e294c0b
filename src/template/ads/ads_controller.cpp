/*
 * Sums the newest impression revenues, but only when the number of impressions completes a whole
 * group.
 */
#include "template/ads/ads_controller.h"

#include <algorithm>
#include <numeric>

namespace veyra {

std::optional<double> VeyraAdsController::TryGetCircleSumInterstitialAndRewardedAdsRevenue(int circle) const {
    const std::vector<double>& revenue = data_.InterstitialAndRewardedRevenue;
    const int count = static_cast<int>(revenue.size());
    // With a circle of 3, six entries give the sum of the last three and seven give none.
    if (circle <= 0 || count % circle != 0) return std::nullopt;
    // An empty list passes the check above; the minimum then keeps the range empty, and the sum is
    // 0.
    return std::accumulate(revenue.end() - std::min(count, circle), revenue.end(), 0.0);
}

}  // namespace veyra
