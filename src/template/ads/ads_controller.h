#pragma once

#include <optional>
#include <vector>

#include "template/user_data/veyra_local_data.h"

namespace veyra {

class VeyraAdsController;

struct VeyraAdsData final : VeyraLocalData<VeyraAdsController> {
    int WatchedInterstitialAds = 0;
    int WatchedRewardedAds = 0;
    /// One entry for each impression. It is never shortened: its length drives the revenue milestones.
    std::vector<double> InterstitialAndRewardedRevenue;

    DESCRIBE(VeyraAdsData, (VeyraLocalData), WatchedInterstitialAds, WatchedRewardedAds,
             InterstitialAndRewardedRevenue)
};

/// Counts the ads that the player has watched, and what they earned.
class VeyraAdsController final : public IVeyraControllerData {
public:
    explicit VeyraAdsController(VeyraAdsData& data) : data_(data) {}

    int WatchInterstitialAds() const { return data_.WatchedInterstitialAds; }
    int WatchRewardedAds() const { return data_.WatchedRewardedAds; }
    int WatchedAdsCount() const { return WatchInterstitialAds() + WatchRewardedAds(); }

    void UpdateWatchedInterstitialAds() { ++data_.WatchedInterstitialAds; }
    void UpdateWatchedRewardedAds() { ++data_.WatchedRewardedAds; }
    void CountAdsImpression(double revenue) { data_.InterstitialAndRewardedRevenue.push_back(revenue); }

    /// The revenue of the last `circle` impressions; none unless their total number is a multiple of it.
    std::optional<double> TryGetCircleSumInterstitialAndRewardedAdsRevenue(int circle) const;

private:
    VeyraAdsData& data_;

    DESCRIBE(VeyraAdsController, (IVeyraControllerData))
};

}  // namespace veyra
