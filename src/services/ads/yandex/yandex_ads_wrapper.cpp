/*
 * Drives Yandex ads through the SDK client and turns its callbacks into signals, reward callbacks
 * and revenue events. The full-screen formats each have a Slot: Load fills it, the format's load
 * handler attaches the event handlers, and when the ad closes or fails to show the slot is emptied
 * and loaded again. The banner lives apart in banner_ and isBannerAdLoaded_ and is created on
 * demand by ShowBannerAd. Impressions from both kinds end in HandleImpression. Initialize must run
 * first, as it starts the first app-open load.
 */
#include "services/ads/yandex/yandex_ads_wrapper.h"

#include "engine/core/json.h"
#include "engine/device/display.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "services/ads/ad_signals.h"
#include "services/ads/yandex/yandex_impression_data.h"
#include "services/analytics/ad_revenue_constants.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"

namespace kivo {

namespace {

AdInfo InfoOf(const CrossPlatformValue& id, const char* format, const char* source = "") {
    return {.AdPlatform = "yandex", .AdUnitId = id.DefaultValue(), .AdFormat = format, .AdSource = source};
}

}  // namespace

// The placement is stored before the ad is shown because the event handlers read it, and they may
// run during the call. It is stored even when there is no ad.
void YandexAdsWrapper::Slot::Show(const std::string& place) {
    placement = place;
    if (ad) ad->Show();
}

void YandexAdsWrapper::Slot::Drop() {
    // The slot is emptied before Destroy runs, so anything Destroy triggers already finds no ad
    // here. The placement is kept, which lets signals fired afterwards still name it.
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

void YandexAdsWrapper::Initialize() {
    // Set before the first load, so that no ad is requested without it.
    client_.SetAgeRestrictedUser(true);
    LoadInterstitialAd("");
    LoadRewardAds("");
    LoadAoaAd();
    Log("Initialize SDK");
}

void YandexAdsWrapper::Load(Slot& slot, sdk::AdFormat format, const CrossPlatformValue& id,
                            void (YandexAdsWrapper::*onEnded)(const Loaded&)) {
    // The order matters: a slot that holds an ad returns before isLoading is touched. Otherwise
    // the exchange marks the slot as loading and tells whether it already was, so a second call
    // during a load stops here.
    if (slot.ad || std::exchange(slot.isLoading, true)) return;
    // The callback keeps a reference to the slot, so only a Slot that lives as long as the
    // wrapper, such as its members, may be passed.
    client_.LoadAd(format, id.DefaultValue(),
                   {this, [this, &slot, onEnded](const Loaded& result) {
                        // Cleared before onEnded, so that a listener to the failure signal can ask
                        // for another load at once.
                        slot.isLoading = false;
                        slot.ad = result.ad;
                        if (slot.ad) slot.ad->impression.Add({this, &YandexAdsWrapper::HandleImpression});
                        (this->*onEnded)(result);
                    }});
}

// Banner

void YandexAdsWrapper::ShowBannerAd(BannerAdsPosition, int, int) {
    // The flag is true only while banner_ is set, so no null check is needed. A banner that is
    // still loading or has failed is destroyed below and replaced by a new one.
    if (isBannerAdLoaded_) return banner_->Show();
    DestroyBannerAd();
    LoadBanner();
}

void YandexAdsWrapper::HideBannedAd() {
    if (banner_) banner_->Hide();
}

void YandexAdsWrapper::DestroyBannerAd() {
    if (banner_) std::exchange(banner_, nullptr)->Destroy();
    isBannerAdLoaded_ = false;
}

void YandexAdsWrapper::LoadBanner() {
    // The width is that of the safe area, cut to whole pixels (1080.6 becomes 1080) and converted
    // to dp, the unit in which StickySize is asked.
    const int pixels = static_cast<int>(engine::System<engine::Display>().SafeArea().Size().x);
    const sdk::AdSize size = client_.StickySize(client_.ConvertPixelsToDp(pixels));
    banner_ = client_.CreateBanner(settings_.BannerAdId.DefaultValue(), size, sdk::AdAnchor::Bottom);

    // Captured by value in the handlers below, which run long after this method has returned.
    const BaseAdsSignal ad{"", InfoOf(settings_.BannerAdId, "BANNER", "BANNER")};
    banner_->loaded.Add({this, [this, ad] {
                             Log("HandleBannerAdLoaded");
                             signalBus_.Fire(BannerAdLoadedSignal{ad});
                             // A listener may have destroyed it.
                             isBannerAdLoaded_ = banner_ != nullptr;
                         }});
    // Leaves isBannerAdLoaded_ false, so the next ShowBannerAd discards this banner and tries
    // again.
    banner_->failedToLoad.Add({this, [this](const std::string& message) {
                                   Log("HandleBannerAdFailedToLoad " + message);
                                   signalBus_.Fire(BannerAdLoadFailedSignal{{""}, message});
                               }});
    banner_->clicked.Add({this, [this, ad] {
                              Log("HandleBannerAdClicked");
                              signalBus_.Fire(BannerAdClickedSignal{ad});
                          }});
    banner_->impression.Add({this, &YandexAdsWrapper::HandleImpression});
    // Comes last, so that the handlers are in place however soon the answer arrives.
    banner_->LoadAd({});
}

// Interstitial. Here and for rewarded ads the spent ad goes before anyone hears of its end: a listener may
// ask for the next one, and must not find this one ready.

void YandexAdsWrapper::LoadInterstitialAd(const std::string&) {
    Load(interstitial_, sdk::AdFormat::Interstitial, settings_.InterstitialAdId,
         &YandexAdsWrapper::OnInterstitialLoadEnded);
}

void YandexAdsWrapper::OnInterstitialLoadEnded(const Loaded& result) {
    // A result without an error is taken to carry an ad, which is dereferenced below without a
    // check.
    if (result.error) {
        Log("HandleInterstitialFailedToLoad " + *result.error);
        return signalBus_.Fire(InterstitialAdLoadFailedSignal{{""}, *result.error});
    }
    sdk::IFullScreenAd& ad = *result.ad;
    Log("HandleInterstitialLoaded, AdUnitId: " + ad.AdUnitId());
    const AdInfo info = InfoOf(settings_.InterstitialAdId, "INTER");
    // Drop has to come first, because Load does nothing while the slot still holds an ad.
    const auto replace = [this] {
        interstitial_.Drop();
        LoadInterstitialAd("");
    };
    // These handlers read the placement from the slot when the event comes. It cannot be captured
    // here, since the ad is loaded before anyone says where it will be shown.
    ad.clicked.Add({this, [this, info] {
                        Log("HandleInterstitialAdClicked");
                        signalBus_.Fire(InterstitialAdClickedSignal{interstitial_.placement, info});
                    }});
    ad.opened.Add({this, [this, info] {
                       Log("HandleInterstitialShown");
                       signalBus_.Fire(InterstitialAdDisplayedSignal{interstitial_.placement, info});
                   }});
    ad.failedToShow.Add({this, [this, replace] {
                             Log("HandleInterstitialFailedToShow");
                             replace();
                             signalBus_.Fire(InterstitialAdDisplayedFailedSignal{interstitial_.placement});
                         }});
    // PreloadAdService answers the closed signal with a load of its own. By then the load begun in
    // replace has the slot marked as loading or filled, so the network is not asked twice.
    ad.closed.Add({this, [this, info, replace] {
                       Log("HandleInterstitialDismissed");
                       replace();
                       signalBus_.Fire(InterstitialAdClosedSignal{interstitial_.placement, info});
                   }});
    signalBus_.Fire(InterstitialAdLoadedSignal{{"", info}});
}

// Rewarded

void YandexAdsWrapper::LoadRewardAds(const std::string&) {
    Load(rewarded_, sdk::AdFormat::Rewarded, settings_.RewardedAdId, &YandexAdsWrapper::OnRewardedLoadEnded);
}

void YandexAdsWrapper::ShowRewardedAd(const std::string& place, engine::Callback<> onCompleted,
                                      engine::Callback<> onFailed) {
    // The flag and the callbacks are set before Show, as the ad's events may arrive during it.
    // Without the reset, a reward earned in an earlier ad would count for this one.
    isRewardedAdReward_ = false;
    rewardCallbacks_ = {std::move(onCompleted), std::move(onFailed)};
    rewarded_.Show(place);
}

void YandexAdsWrapper::OnRewardedLoadEnded(const Loaded& result) {
    if (result.error) {
        Log("HandleRewardedAdFailedToLoad: " + *result.error);
        return signalBus_.Fire(RewardedAdLoadFailedSignal{{""}, *result.error});
    }
    sdk::IFullScreenAd& ad = *result.ad;
    const AdInfo info = InfoOf(settings_.RewardedAdId, "REWARDED", "REWARDED");
    const auto replace = [this] {
        rewarded_.Drop();
        LoadRewardAds("");
    };
    ad.clicked.Add({this, [this, info] {
                        Log("HandleRewardedAdClicked");
                        signalBus_.Fire(RewardedAdClickedSignal{rewarded_.placement, info});
                    }});
    ad.opened.Add({this, [this, info] {
                       Log("HandleRewardedAdShown");
                       signalBus_.Fire(RewardedAdDisplayedSignal{rewarded_.placement, info});
                   }});
    ad.failedToShow.Add({this, [this, info, replace](const std::string& message) {
                             Log("HandleRewardedAdFailedToShow: " + message);
                             replace();
                             // An ad that could not be shown always takes the onFailed path,
                             // whatever the reward flag says.
                             rewardCallbacks_.Settle(false);
                             signalBus_.Fire(
                                 RewardedAdShowFailedSignal{{rewarded_.placement, info}, message});
                         }});
    ad.closed.Add({this, [this, info, replace] {
                       Log("HandleRewardedAdDismissed");
                       replace();
                       // The outcome is decided here, not when the reward arrives. If the rewarded
                       // event came first, the flag is true and onCompleted runs; if the user
                       // closed the ad early, it is false and onFailed runs.
                       rewardCallbacks_.Settle(isRewardedAdReward_);
                       signalBus_.Fire(RewardedAdClosedSignal{rewarded_.placement, info});
                   }});
    ad.rewarded.Add({this, [this] {
                         Log("HandleRewardedAdReward");
                         isRewardedAdReward_ = true;
                     }});
}

// App open

void YandexAdsWrapper::LoadAoaAd() {
    Load(appOpen_, sdk::AdFormat::AppOpen, settings_.AoaAdId, &YandexAdsWrapper::OnAoaLoadEnded);
}

void YandexAdsWrapper::OnAoaLoadEnded(const Loaded& result) {
    if (result.error) {
        Log("HandleAoaAdFailedToLoad: " + *result.error);
        return signalBus_.Fire(AppOpenLoadFailedSignal{""});
    }
    Log("HandleAoaAdLoaded");
    sdk::IFullScreenAd& ad = *result.ad;
    const AdInfo info = InfoOf(settings_.AoaAdId, "AOA");
    // The flag falls last. By then the slot is empty or holds a fresh ad, so IsAOAReady cannot
    // offer the spent one.
    const auto replace = [this] {
        appOpen_.Drop();
        LoadAoaAd();
        isShowingAoaAd_ = false;
    };
    ad.clicked.Add({this, [this, info] {
                        Log("HandleAoaAdClicked");
                        signalBus_.Fire(AppOpenClickedSignal{appOpen_.placement, info});
                    }});
    ad.opened.Add({this, [this, info] {
                       Log("HandleAoaAdShown");
                       signalBus_.Fire(AppOpenFullScreenContentOpenedSignal{appOpen_.placement, info});
                       // Makes IsAOAReady false while the ad is on screen, although the slot still
                       // holds it.
                       isShowingAoaAd_ = true;
                   }});
    ad.failedToShow.Add({this, [this, replace](const std::string& message) {
                             Log("HandleAdFailedToShow event received with message: " + message);
                             signalBus_.Fire(
                                 AppOpenFullScreenContentFailedSignal{{appOpen_.placement}, message});
                             replace();
                         }});
    // Unlike the other formats, listeners hear of the closing before the slot is replaced. The
    // showing flag is still set at that point, so IsAOAReady tells them false.
    ad.closed.Add({this, [this, info, replace] {
                       Log("HandleAoaAdDismissed");
                       signalBus_.Fire(AppOpenFullScreenContentClosedSignal{appOpen_.placement, info});
                       replace();
                   }});
    signalBus_.Fire(AppOpenLoadedSignal{"", info});
}

void YandexAdsWrapper::HandleImpression(const std::string& rawData) {
    Log("HandleImpression: " + rawData);
    // Without data there is no revenue to report, so the impression is just logged.
    if (rawData.empty()) return;
    try {
        YandexImpressionData data;
        engine::ReadJsonText(engine::RefTo(data), rawData);
        // The ad type serves as both format and placement, because the raw data is all this
        // handler receives. If the network is absent, value() throws: an account with revenueUSD
        // 0.004 but no network sends no event and ends in the error log below.
        const AdsRevenueEvent event{
            .AdsRevenueSourceId = AdRevenueConstants::kSourceYandex,
            .AdNetwork = data.network.value().name,
            .AdUnit = data.ad_unit_id,
            .AdFormat = data.adType,
            .Placement = data.adType,
            .Revenue = data.revenueUSD,
        };
        analyticServices_.Track(event);
        // The same event goes to analytics and to the bus, so both see equal figures.
        signalBus_.Fire(AdRevenueSignal{event});
    } catch (const std::exception&) {
        logService_.Error("orvlog: Yandex: Failed to parse impression data: " + rawData);
    }
}

void YandexAdsWrapper::Log(const std::string& text) {
    logService_.Log("orvlog: Yandex: " + text);
}

}  // namespace kivo
