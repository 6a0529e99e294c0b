/*
 * Holds one native ad at a time, draws it over the game from a template, and turns its events into
 * signals and revenue reports. A show starts a load if no ad is held, then waits as a task until
 * one arrives. Hiding and destroying renew the lifetime those tasks share, which cancels them. An
 * ad is rendered once, at its first show, and only moved by later ones.
 */
#include "services/ads/admob/native_overlay_wrapper.h"

#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "sdk/clients/ad_mob_client.h"
#include "services/ads/ad_signals.h"
#include "services/ads/admob/ad_mob_reports.h"
#include "services/ads/config/third_parties_config.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"

namespace kivo {

namespace {

constexpr const char* kLogPrefix = "orvLog: NativeOverlayWrapper, ";

constexpr sdk::NativeAdOptions kOption{sdk::NativeAdOptions::MediaAspectRatio::Square,
                                       sdk::AdAnchor::TopRight};

// Converts by number, so both enums must keep their anchors in the same order. The assertion
// compares Center alone, so a reordering of the others has to be checked by hand.
sdk::AdAnchor AnchorOf(AdViewPosition position) {
    static_assert(static_cast<int>(AdViewPosition::Center) == static_cast<int>(sdk::AdAnchor::Center));
    return static_cast<sdk::AdAnchor>(position);
}

}  // namespace

NativeOverlayWrapper::NativeOverlayWrapper(sdk::IAdMobClient& client, ILogService& logService,
                                           const ThirdPartiesConfig& thirdPartiesConfig,
                                           IAnalyticServices& analyticServices, SignalBus& signalBus)
    : client_(client),
      logService_(logService),
      settings_(thirdPartiesConfig.AdSettings.AdMob),
      analyticServices_(analyticServices),
      signalBus_(signalBus) {}

void NativeOverlayWrapper::ShowAd(AdViewPosition adViewPosition) {
    if (!nativeOverlayAd_) LoadAd();
    Log("ShowAd");
    ShowOnceLoaded(adViewPosition, pendingShows_.Get());
}

// A failed load does not end the wait: the task stays until a later load brings an ad, or until
// HideAd or DestroyAd cancels it.
engine::Task<> NativeOverlayWrapper::ShowOnceLoaded(AdViewPosition position, engine::Lifetime /*pending*/) {
    co_await engine::WaitUntil([this] { return IsAdLoaded(); });
    if (isAdRendered_) {
        nativeOverlayAd_->SetTemplatePosition(AnchorOf(position));
    } else {
        RenderAd(position);
    }
    Log("Showing Native Overlay ad.");
    nativeOverlayAd_->Show();
    isShowing_ = true;
}

void NativeOverlayWrapper::RenderAd(AdViewPosition position) {
    Log("render config style");
    const NativeOverlayStyleConfig& style = settings_.NativeOverlayStyleConfig;
    const sdk::NativeTemplateStyle::Text callToAction{style.BackgroundColor, style.TextColor, style.FontSize,
                                                      style.Style};
    // The first position is given here, which is why ShowOnceLoaded sets it separately only for an
    // ad that is already rendered.
    nativeOverlayAd_->RenderTemplate({style.Template, style.MainBackgroundColor, callToAction},
                                     AnchorOf(position));
    isAdRendered_ = true;
}

void NativeOverlayWrapper::HideAd() {
    // Comes before the early return, since a show that is still waiting has not set isShowing_ yet
    // and would otherwise appear after the hide.
    pendingShows_.Renew();
    // The flag is true only while an ad is held, so the pointer needs no check of its own below.
    if (!std::exchange(isShowing_, false)) return;
    Log("Hiding Native Overlay ad.");
    nativeOverlayAd_->Hide();
}

void NativeOverlayWrapper::DestroyAd() {
    pendingShows_.Renew();
    if (!nativeOverlayAd_) return;
    Log("destroying Native Overlay ad.");
    std::exchange(nativeOverlayAd_, nullptr)->Destroy();
    isShowing_ = false;
    // The next ad has no template yet, so its first show has to render again.
    isAdRendered_ = false;
}

void NativeOverlayWrapper::LoadAd() {
    if (std::exchange(isLoading_, true)) return;
    // DestroyAd cancels waiting shows, so it runs only when there is an ad to replace. Shows left
    // over from a failed load therefore survive into this one.
    if (nativeOverlayAd_) DestroyAd();
    Log("Loading native overlay ad");
    client_.LoadNativeOverlayAd(settings_.NativeOverlayAdIds.DefaultValue(), kOption,
                                {this, &NativeOverlayWrapper::OnLoadEnded});
}

void NativeOverlayWrapper::OnLoadEnded(const sdk::LoadResult<sdk::INativeOverlayAd>& result) {
    // Cleared before the result is examined, so that a failure does not block later loads.
    isLoading_ = false;
    if (result.error || !result.ad) {
        const std::string what =
            result.error
                ? "Native Overlay ad failed to load an ad with error : " + *result.error
                : "Unexpected error: Native Overlay ad load event fired with null ad and null error.";
        return logService_.Error(kLogPrefix + what);
    }
    Log("Native Overlay ad loaded with response : " + result.ad->ResponseInfo().value_or(""));
    // IsAdLoaded tests this pointer, so storing the ad is what releases the waiting shows.
    nativeOverlayAd_ = result.ad;
    Listen(*nativeOverlayAd_);
}

void NativeOverlayWrapper::Listen(sdk::INativeOverlayAd& ad) {
    // The handlers below copy this, since they run long after the local is gone.
    const AdInfo info = AdMobInfo(settings_.NativeOverlayAdIds.DefaultValue(), "NATIVE_OVERLAY");
    ad.paid.Add({this, [this, info](const sdk::AdValue& value) {
                     const AdsRevenueEvent event = AdMobRevenue(info, value);
                     analyticServices_.Track(event);
                     signalBus_.Fire(AdRevenueSignal{event});
                 }});
    ad.impression.Add({this, [this] { Log("Recorded ad impression"); }});
    ad.clicked.Add({this, [this, info] {
                        Log("Clicked native overlay ad");
                        signalBus_.Fire(NativeOverlayClickedSignal{"", info});
                    }});
    // The app-open signals keep the return from this content from being taken for a resume, with its own ad.
    ad.opened.Add({this, [this, info] { signalBus_.Fire(AppOpenFullScreenContentOpenedSignal{"", info}); }});
    ad.closed.Add({this, [this, info] {
                       Log("Closed native overlay ad");
                       signalBus_.Fire(AppOpenFullScreenContentClosedSignal{"", info});
                   }});
}

void NativeOverlayWrapper::Log(const std::string& text) {
    logService_.Log(kLogPrefix + text);
}

}  // namespace kivo
