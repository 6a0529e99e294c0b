/*
 * Defines the messages by which the ad services report, over the signal bus, what became of an ad.
 * Those about ads derive from BaseAdsSignal and add at most a message and a loading time; many add
 * nothing, since listeners tell events apart by type. All are aggregates, filled with the base's
 * fields first and then their own, so adding, removing or reordering a field changes the meaning
 * of existing brace lists.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/ads/ad_info.h"

namespace kivo {

/// `InterstitialAdClosedSignal{place, info}`, or with more fields `BannerAdLoadFailedSignal{{place}, text}`.
struct BaseAdsSignal {
    // Full-screen ads put the caller's place here, while AdMob banners put their format label,
    // such as "BANNER", and medium rectangles an empty string.
    std::string Placement;
    /// None for a load that failed, and for the other signals that are about no particular ad.
    std::optional<kivo::AdInfo> AdInfo = std::nullopt;
};

// AdMobWrapper leaves the placement empty here, as the ad is loaded before a show names one.
struct AppOpenLoadedSignal : BaseAdsSignal {};
struct AppOpenLoadFailedSignal : BaseAdsSignal {};
struct AppOpenEligibleSignal : BaseAdsSignal {};
struct AppOpenCalledSignal : BaseAdsSignal {};
struct AppOpenFullScreenContentOpenedSignal : BaseAdsSignal {};
struct AppOpenFullScreenContentFailedSignal : BaseAdsSignal {
    std::string Message;
};
struct AppOpenFullScreenContentClosedSignal : BaseAdsSignal {};
struct AppOpenClickedSignal : BaseAdsSignal {};

struct BannerAdLoadedSignal : BaseAdsSignal {};
struct BannerAdLoadFailedSignal : BaseAdsSignal {
    std::string Message;
};
struct BannerAdPresentedSignal : BaseAdsSignal {};
struct BannerAdDismissedSignal : BaseAdsSignal {};
struct BannerAdClickedSignal : BaseAdsSignal {};

struct CollapsibleBannerAdLoadedSignal : BaseAdsSignal {};
struct CollapsibleBannerAdLoadFailedSignal : BaseAdsSignal {
    std::string Message;
};
struct CollapsibleBannerAdPresentedSignal : BaseAdsSignal {};
struct CollapsibleBannerAdDismissedSignal : BaseAdsSignal {};
struct CollapsibleBannerAdClickedSignal : BaseAdsSignal {};

struct InterstitialAdEligibleSignal : BaseAdsSignal {};
struct InterstitialAdCalledSignal : BaseAdsSignal {};
struct InterstitialAdLoadedSignal : BaseAdsSignal {
    std::int64_t LoadingMilis = 0;
};
// The field order must match RewardedAdLoadFailedSignal: one template builds both from base,
// message and elapsed time, in that order.
struct InterstitialAdLoadFailedSignal : BaseAdsSignal {
    std::string Message;
    std::int64_t LoadingMilis = 0;
};
struct InterstitialAdDisplayedSignal : BaseAdsSignal {};
struct InterstitialAdDisplayedFailedSignal : BaseAdsSignal {};
struct InterstitialAdClickedSignal : BaseAdsSignal {};
struct InterstitialAdClosedSignal : BaseAdsSignal {};

struct MRecAdLoadedSignal : BaseAdsSignal {};
// Has no text field: AdMobWrapper writes the reason to the error log instead.
struct MRecAdLoadFailedSignal : BaseAdsSignal {};
struct MRecAdDisplayedSignal : BaseAdsSignal {};
// Sent for hiding as well as for destroying, so one view can cause several.
struct MRecAdDismissedSignal : BaseAdsSignal {};
struct MRecAdClickedSignal : BaseAdsSignal {};

struct NativeOverlayClickedSignal : BaseAdsSignal {};
struct NativeOverlayFullScreenContentOpenedSignal : BaseAdsSignal {};
struct NativeOverlayFullScreenContentClosedSignal : BaseAdsSignal {};

struct RewardedAdOfferSignal : BaseAdsSignal {};
struct RewardedAdEligibleSignal : BaseAdsSignal {};
struct RewardedAdCalledSignal : BaseAdsSignal {};
struct RewardedAdLoadedSignal : BaseAdsSignal {
    /// Milliseconds.
    std::int64_t LoadingTime = 0;
};
struct RewardedAdLoadFailedSignal : BaseAdsSignal {
    std::string Message;
    /// Milliseconds.
    float LoadingTime = 0;
};
struct RewardedAdDisplayedSignal : BaseAdsSignal {};
struct RewardedAdShowFailedSignal : BaseAdsSignal {
    std::string Message;
};
struct RewardedAdClickedSignal : BaseAdsSignal {};
struct RewardedAdCompletedSignal : BaseAdsSignal {};
// AdMobAdService sends this both for an ad closed without a reward and for one that failed to
// show.
struct RewardedSkippedSignal : BaseAdsSignal {};
struct RewardedAdClosedSignal : BaseAdsSignal {};

struct RewardedInterstitialAdCompletedSignal : BaseAdsSignal {};
struct RewardInterstitialAdSkippedSignal : BaseAdsSignal {};
struct RewardInterstitialAdCalledSignal : BaseAdsSignal {};
struct RewardInterstitialAdClosedSignal : BaseAdsSignal {};

struct AdRequestSignal : BaseAdsSignal {};

// About the application and not an ad, so it has no placement or ad info.
struct AppStateChangeSignal {
    bool IsBackground = false;
};

/// The tracking-authorisation prompt, on the platforms that have one.
struct AttDisplayedSignal {};
struct AttClosedSignal {};

}  // namespace kivo
