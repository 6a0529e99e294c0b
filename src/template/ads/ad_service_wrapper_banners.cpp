// The ads that share the screen with the game: banners, medium rectangles and the native overlay.

#include "engine/core/engine.h"
#include "framework/logging/log_service.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "framework/text/bool_text.h"
#include "services/ads/ad_services.h"
#include "services/ads/admob/native_overlay_wrapper.h"
#include "services/ads/config/ad_services_config.h"
#include "services/ads/config/third_parties_config.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/ads/ad_view_signals.h"
#include "template/ads/native_overlay_inter_popup.h"

namespace veyra {

using kivo::AdScreenPosition;
using kivo::BoolText;

bool VeyraAdServiceWrapper::ShouldShowBannerAds() const {
    return !bannerAdService_->IsRemoveAds() && config_.EnableBannerAd;
}

kivo::BannerLoadStrategy VeyraAdServiceWrapper::BannerLoadStrategy() const {
    return thirdPartiesConfig_.AdSettings.BannerLoadStrategy;
}

// Records the wish for a banner at once and leaves the showing to a task that may have to wait for
// the ad service. HideBannerAd can withdraw the wish in the meantime.
void VeyraAdServiceWrapper::ShowBannerAd(int width, int height, bool forceShowMediation) {
    if (IsRemovedAds()) return;
    isShowBannerAd_ = true;
    ShowBannerOnceStarted(width, height, forceShowMediation);
}

engine::Task<> VeyraAdServiceWrapper::ShowBannerOnceStarted(int width, int height, bool forceShowMediation) {
    co_await engine::WaitUntil([this] { return bannerAdService_->IsAdsInitialized(); });
    logService_.Log(fmt::format("orvlog: ShowBannerAd EnableBannerAd {}, IsShowBannerAd {}",
                                BoolText(config_.EnableBannerAd), BoolText(isShowBannerAd_)));
    // Read after the wait, not before it: a HideBannerAd during initialization has cleared
    // isShowBannerAd_, and the banner must then stay away.
    if (!config_.EnableBannerAd || !isShowBannerAd_) co_return;

    // The collapsible banner is used only if it is enabled, the caller does not force mediation
    // and its last load did not fail. OnBannerPresented later relies on this choice to tell which
    // kind to keep.
    isMediationBanner_ =
        forceShowMediation || !config_.EnableCollapsibleBanner || previousCollapsibleBannerAdLoadedFail_;
    logService_.Log(
        fmt::format("orvlog: ShowBannerAd EnableCollapsibleBanner {}, PreviousCollapsibleBannerAdLoadedFail "
                    "{}, IsMediationBanner {}",
                    BoolText(config_.EnableCollapsibleBanner),
                    BoolText(previousCollapsibleBannerAdLoadedFail_), BoolText(isMediationBanner_)));
    if (isMediationBanner_) {
        HideCollapsibleBanner();
        bannerAdService_->ShowBannerAd(thirdPartiesConfig_.AdSettings.BannerPosition, width, height);
        logService_.Log("orvlog: InternalShowMediationBannerAd");
    } else {
        ShowCollapsibleBanner();
    }
    // The failure counts for one show. After a fallback to mediation, the next ShowBannerAd may
    // try the collapsible banner again.
    previousCollapsibleBannerAdLoadedFail_ = false;
    // Must come last: hiding the other kind of banner above has just fired the same signal with
    // false.
    signalBus_.Fire(VeyraOnUpdateBannerStateSignal{true});
}

void VeyraAdServiceWrapper::ShowCollapsibleBanner() {
    const engine::DateTime now = engine::Time().Now();
    // A refresh follows its own setting; any other show takes a new guid once the interval has
    // passed. With an interval of 30, a show 20 seconds after the last change keeps the guid, and
    // one after 30 seconds changes it.
    const bool useNewGuid =
        isRefreshingCollapsible_
            ? config_.CollapsibleBannerExpandOnRefreshEnabled
            : (now - lastCollapsibleBannerChangeGuid_).TotalSeconds() >= config_.CollapsibleBannerADInterval;
    if (useNewGuid) lastCollapsibleBannerChangeGuid_ = now;

    HideMediationBanner();
    collapsibleBannerAd_.ShowCollapsibleBannerAd(useNewGuid, thirdPartiesConfig_.AdSettings.BannerPosition);
    logService_.Log(
        fmt::format("orvlog: ShowCollapsibleBannerAd refreshing: {}, expandOnRefresh: {}, useNewGuid: {}",
                    BoolText(isRefreshingCollapsible_),
                    BoolText(config_.CollapsibleBannerExpandOnRefreshEnabled), BoolText(useNewGuid)));
    // Holds for this one show, so that the next one requested by the game is judged by the
    // interval again.
    isRefreshingCollapsible_ = false;
    ScheduleCollapsibleRefresh();
}

// The flag is cleared first and stays cleared, so a show still waiting for initialization gives
// up, and a banner that arrives late is hidden by OnBannerPresented.
void VeyraAdServiceWrapper::HideBannerAd() {
    isShowBannerAd_ = false;
    HideCollapsibleBanner();
    HideMediationBanner();
    logService_.Log("orvlog: HideBannerAd");
}

void VeyraAdServiceWrapper::HideCollapsibleBanner() {
    // A refresh left pending would call ShowBannerAd later and bring back a banner that was meant
    // to be gone.
    collapsibleRefresh_.End();
    collapsibleBannerAd_.DestroyCollapsibleBannerAd();
    signalBus_.Fire(VeyraOnUpdateBannerStateSignal{false});
}

void VeyraAdServiceWrapper::HideMediationBanner() {
    bannerAdService_->HideBannedAd();
    signalBus_.Fire(VeyraOnUpdateBannerStateSignal{false});
}

// Settles what stays on screen when a banner turns up, perhaps after the game changed its mind. If
// a banner is wanted, the kind not chosen is hidden; if none is wanted, both are.
void VeyraAdServiceWrapper::OnBannerPresented() {
    if (IsRemovedAds()) return bannerAdService_->DestroyBannerAd();
    if (!isShowBannerAd_ || !isMediationBanner_) HideMediationBanner();
    if (!isShowBannerAd_ || isMediationBanner_) HideCollapsibleBanner();
}

void VeyraAdServiceWrapper::OnCollapsibleBannerFailed() {
    if (!config_.EnableCollapsibleBannerFallback) return;
    // Set before ShowBannerAd, which reads it to choose mediation; without it the same collapsible
    // banner would be tried again.
    previousCollapsibleBannerAdLoadedFail_ = true;
    ShowBannerAd();
}

void VeyraAdServiceWrapper::ScheduleCollapsibleRefresh() {
    // Renewed even if refreshing is off, so that a wait from an earlier show does not carry on
    // beside the new banner.
    const engine::Lifetime pending = collapsibleRefresh_.Renew();
    if (config_.CollapsibleBannerExpandOnRefreshInterval > 0 && config_.CollapsibleBannerAutoRefreshEnabled) {
        RefreshCollapsibleBanner(pending);
    }
}

engine::Task<> VeyraAdServiceWrapper::RefreshCollapsibleBanner(engine::Lifetime) {
    // Unscaled time keeps the wait the same length when the game slows or stops its time scale.
    co_await engine::Delay(config_.CollapsibleBannerExpandOnRefreshInterval, engine::TimeBase::Unscaled);
    isRefreshingCollapsible_ = true;
    // This ends the lifetime that the task itself was started with, so no further wait belongs
    // between here and ShowBannerAd.
    HideBannerAd();
    ShowBannerAd();
}

void VeyraAdServiceWrapper::ShowMREC(const std::string& placement, AdScreenPosition position,
                                     AdScreenPosition offset) {
    if (IsRemovedAds() || !config_.EnableMRECAd) return;
    // The order of mrecAdServices_ is the priority: the first service ready for this placement
    // shows the ad.
    const auto ready = std::ranges::find_if(mrecAdServices_, [&](const auto& service) {
        return service->IsMRECReady(placement, position, offset);
    });
    if (ready == mrecAdServices_.end()) return logService_.Log("orvlog: ShowMREC, MREC no available!");

    (*ready)->ShowMREC(placement, position, offset);
    // Remembers how to hide this ad for ShowNativeOverlayInterAd, which does not know the
    // placement. The capture copies placement and position, as the caller's string may be gone by
    // then.
    hideShownMREC_ = {this, [=, this] { HideMREC(placement, position); }};
    logService_.Log(fmt::format("orvlog: ShowMREC, placement: {}, position: x-{}, y-{}", placement,
                                position.x, position.y));

    const engine::Lifetime pending = mrecRefresh_.Renew();
    if (config_.EnableMrecRefreshInterval) RefreshMREC(pending, placement, position, offset);
}

// Takes the placement by value because the task outlives the call that started it; a reference
// could dangle after the delay.
engine::Task<> VeyraAdServiceWrapper::RefreshMREC(engine::Lifetime, std::string placement,
                                                  AdScreenPosition position, AdScreenPosition offset) {
    co_await engine::Delay(config_.MrecRefreshInterval, engine::TimeBase::Unscaled);
    logService_.Log("orvlog: ScheduleRefreshMREC");
    // Destroys the ad rather than hiding it, then goes through ShowMREC, which picks a ready
    // service afresh and starts the next wait.
    RemoveMREC(placement, position, &kivo::IMRECAdService::DestroyMREC, "DestroyMREC");
    ShowMREC(placement, position, offset);
}

void VeyraAdServiceWrapper::HideMREC(const std::string& placement, AdScreenPosition position) {
    // Without this, a pending refresh would show the ad again after it was hidden.
    mrecRefresh_.End();
    RemoveMREC(placement, position, &kivo::IMRECAdService::HideMREC, "HideMREC");
}

// Shared by hiding and destroying: the member pointer says which of the two to call on each
// service, and operation is just its name for the log.
void VeyraAdServiceWrapper::RemoveMREC(const std::string& placement, AdScreenPosition position,
                                       void (kivo::IMRECAdService::*remove)(const std::string&),
                                       const char* operation) {
    bool isRemoved = false;
    for (const auto& service : mrecAdServices_) {
        // Asked before the removal, which may change the answer. It decides only whether the steps
        // after the loop run.
        if (service->IsMRECReady(placement, position, {})) isRemoved = true;
        // Ready or not: one that waits to retry a failed load would bring the ad back over the next screen.
        (*service.*remove)(placement);
    }
    if (!isRemoved) return;
    hideShownMREC_ = {};
    logService_.Log(fmt::format("orvlog: {}, placement: {}", operation, placement));
}

void VeyraAdServiceWrapper::ShowNativeOverlayInterAd(const std::string& placement,
                                                     engine::Callback<bool> onComplete,
                                                     bool isHidePreviousMrec) {
    const double sinceLast = engine::Time().Seconds() - LastTimeShowNativeOverInterAd;
    // The cap must be exceeded, not just reached: with 60, a call 60 seconds after the last popup
    // gets an ordinary interstitial and one after 61 gets the popup. Either way onComplete is
    // handed on once, to whichever was chosen.
    if (!config_.NativeOverlayInterEnable || sinceLast <= config_.NativeOverlayInterCappingTime) {
        ShowInterstitialAd(placement, std::move(onComplete));
        return;
    }
    if (isHidePreviousMrec) hideShownMREC_();
    screenManager_.OpenScreen<NativeOverlayInterPopupPresenter>(
        std::make_shared<NativeOverlayInterModel>(NativeOverlayInterModel{placement, std::move(onComplete)}));
}

void VeyraAdServiceWrapper::ShowNativeOverlayAd(kivo::AdViewPosition adViewPosition) {
    if (!IsRemovedAds()) nativeOverlayWrapper_.ShowAd(adViewPosition);
}

void VeyraAdServiceWrapper::HideNativeOverlayAd() {
    if (!IsRemovedAds()) nativeOverlayWrapper_.HideAd();
}

}  // namespace veyra
