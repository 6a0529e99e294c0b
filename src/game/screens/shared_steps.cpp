/*
 * Formats a level's caption and asks the ad service for a banner of 320 by 50.
 */
#include "game/screens/shared_steps.h"

#include <fmt/format.h>

#include "template/ads/ad_service_wrapper.h"

namespace drivlo {

std::string LevelCaption(int level) {
    return fmt::format("Level {}", level);
}

void ShowMediationBanner(veyra::VeyraAdServiceWrapper& adService) {
    adService.ShowBannerAd(320, 50, true);
}

}  // namespace drivlo
