/*
 * Takes the place of a real ad service by writing log lines where ads would show.
 * ShowInterstitialAd and ShowRewardedAd also report their ad as closed within the same call, so
 * game code that waits for the closed signals can go on. The removal of ads is kept in a
 * RemovedAdsFlag, which RemoveAds sets and IsRemoveAds reads.
 */
#include "services/ads/dummy_ad_services.h"

#include <fmt/format.h>

#include "engine/core/enum_name.h"
#include "framework/signals/signal_bus.h"
#include "services/ads/ad_signals.h"
#include "services/ads/removed_ads_flag.h"

namespace kivo {
namespace {

constexpr RemovedAdsFlag kRemovedAds{"DUMMY_REMOVE_ADS", 1};

}  // namespace

// The two unnamed numbers are ignored; only the position reaches the log.
void DummyAdServiceIml::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int, int) {
    log_.Log(fmt::format("Dummy show banner ad ay {}", engine::EnumName(bannerAdsPosition)));
}

void DummyAdServiceIml::ShowInterstitialAd(const std::string& place) {
    signalBus_.Fire(InterstitialAdClosedSignal{place});
    log_.Log("Dummy show Interstitial ad at " + place);
}

void DummyAdServiceIml::ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                                       engine::Callback<>) {
    // The reward callback runs before the closed signal, so listeners to that signal find the
    // reward's work already started. The second callback has no name and is not called.
    onCompleted();
    signalBus_.Fire(RewardedAdClosedSignal{place});
    log_.Log(fmt::format("Dummy show Reward ad at {} then do {}", place, onCompleted.Signature()));
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(const std::string& place) {
    log_.Log("Dummy show Rewarded Interstitial ad at " + place);
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(const std::string& place,
                                                   const engine::Callback<>& onCompleted) {
    log_.Log(
        fmt::format("Dummy show Rewarded Interstitial ad at {} then do {}", place, onCompleted.Signature()));
}

void DummyAdServiceIml::GrantDataPrivacyConsent(AdNetwork network) {
    log_.Log(fmt::format("Dummy Grant consent {}", engine::EnumName(network)));
}

void DummyAdServiceIml::RevokeDataPrivacyConsent(AdNetwork network) {
    log_.Log(fmt::format("Dummy revoke consent {}", engine::EnumName(network)));
}

void DummyAdServiceIml::RemoveAds() {
    kRemovedAds.Set();
    log_.Log("Dummy remove Ads");
}

bool DummyAdServiceIml::IsRemoveAds() const {
    return kRemovedAds.IsSet();
}

}  // namespace kivo
