#pragma once

#include "sdk/clients/ads.h"
#include "services/ads/ad_screen_position.h"

namespace kivo {

/// The clients' anchor of the same name, or `fallback` for a value that is no banner position.
inline sdk::AdAnchor ToAnchor(BannerAdsPosition position, sdk::AdAnchor fallback) {
    const bool isNamed = position >= BannerAdsPosition::Top && position <= BannerAdsPosition::BottomRight;
    return isNamed ? static_cast<sdk::AdAnchor>(position) : fallback;
}

inline sdk::AdAnchor ToAdMobAdPosition(BannerAdsPosition position) {
    return ToAnchor(position, sdk::AdAnchor::Bottom);
}

}  // namespace kivo
