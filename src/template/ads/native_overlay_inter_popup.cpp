/*
 * Shows a native ad in a popup whose close button stays hidden until a countdown runs out.
 * BindData starts the ad and the countdown, and the button then leads to Complete, either directly
 * or by way of a real interstitial.
 */
#include "template/ads/native_overlay_inter_popup.h"

#include "engine/core/engine.h"
#include "services/ads/admob/native_overlay_wrapper.h"
#include "services/ads/config/ad_services_config.h"
#include "template/ads/ad_service_wrapper.h"

namespace veyra {

void NativeOverlayInterPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    View().BtnClose->onClick.Add({this, &NativeOverlayInterPopupPresenter::OnClickClose});
}

engine::Task<> NativeOverlayInterPopupPresenter::BindData(std::shared_ptr<NativeOverlayInterModel>) {
    View().BtnClose->Object().SetActive(false);
    View().ObjTimer->SetActive(true);
    ads_.ShowNativeOverlayAd(kivo::AdViewPosition::Center);
    // The countdown is not awaited, so binding does not wait for it. Its lifetime comes from
    // opening_, which Dispose ends.
    CountDown(opening_.Renew());
    return {};
}

void NativeOverlayInterPopupPresenter::Dispose() {
    opening_.End();
    // The ad is hidden even when there is no view; only the button needs one.
    ads_.HideNativeOverlayAd();
    if (HasView()) View().BtnClose->Object().SetActive(false);
}

engine::Task<> NativeOverlayInterPopupPresenter::CountDown(engine::Lifetime) {
    // A setting of 3 shows 3, 2 and 1 for a second each. Zero or less skips the loop and offers
    // the button at once.
    for (int left = adServicesConfig_.NativeOverlayInterCountdown; left > 0; --left) {
        View().TxtTimer->text = std::to_string(left);
        co_await engine::Delay(1, engine::TimeBase::Unscaled);
    }
    View().ObjTimer->SetActive(false);
    View().BtnClose->Object().SetActive(true);
}

void NativeOverlayInterPopupPresenter::OnClickClose() {
    if (adServicesConfig_.NativeOverlayInterShowAdsComplete) {
        ads_.ShowInterstitialAd(model_->InterPlacement, {this, &NativeOverlayInterPopupPresenter::Complete});
    } else {
        Complete();
    }
}

engine::Task<> NativeOverlayInterPopupPresenter::Complete() {
    co_await CloseViewAsync();
    model_->OnComplete(false);
    // Taken after the popup has closed, so the time spent looking at the ad is not part of any
    // interval measured from here.
    ads_.LastTimeShowNativeOverInterAd = engine::Time().Seconds();
}

}  // namespace veyra
