/*
 * Keeps a button locked while it polls the ad service for a rewarded ad at one placement.
 */
#include "template/widgets/ads_button.h"

#include "engine/core/errors.h"
#include "template/ads/ad_service_wrapper.h"

namespace veyra {

void VeyraAdsButton::BindData(std::string place) {
    if (!adServices_) throw engine::InvalidOperationError("{} was not given the ad service", Object().name);
    interactable = false;
    // Renewing ends the earlier wait, so an ad for the old placement cannot unlock the button.
    UnlockWhenReady(waiting_.Renew(), std::move(place));
}

engine::Task<> VeyraAdsButton::UnlockWhenReady(engine::Lifetime, std::string place) {
    co_await engine::NextFrame();
    co_await engine::WaitUntil([&] { return adServices_->IsRewardedAdReady(place); });
    interactable = true;
}

}  // namespace veyra
