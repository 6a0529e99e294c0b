/*
 * Runs a win screen with a rewarded-ad button, whose callback is `AfterWatchAdsX2Reward`.
 */
#include "template/screens/end_game/win_op2_screen.h"

#include "template/ads/ad_service_wrapper.h"
#include "template/sound/sound_services.h"

namespace veyra {

engine::Task<> VeyraWinOp2ScreenPresenter::BindData() {
    soundServices_.PlaySoundWin();
    adService_.HideBannerAd();
    return {};
}

void VeyraWinOp2ScreenPresenter::Dispose() {
    BaseEndGameScreenPresenter::Dispose();
    // Pairs with the hiding in `BindData`; an override that skips this call leaves the banner
    // hidden.
    adService_.ShowBannerAd();
}

void VeyraWinOp2ScreenPresenter::OnViewReady() {
    BaseEndGameScreenPresenter::OnViewReady();
    // Used without a null check, so the view must have this button.
    View().btnX2Reward->onClick.Add({this, &VeyraWinOp2ScreenPresenter::OnX2Reward});
}

void VeyraWinOp2ScreenPresenter::OnX2Reward() {
    adService_.ShowRewardedAd("x2Reward", {this, &VeyraWinOp2ScreenPresenter::AfterWatchAdsX2Reward});
}

}  // namespace veyra
