/*
 * Plays the lose sound when bound, and answers the continue button with a rewarded ad whose
 * callback is `AfterWatchAd`.
 */
#include "template/screens/end_game/lose_op2_screen.h"

#include "template/ads/ad_service_wrapper.h"
#include "template/sound/sound_services.h"

namespace veyra {

engine::Task<> VeyraLoseOp2Presenter::BindData() {
    soundServices_.PlaySoundLose();
    return {};
}

void VeyraLoseOp2Presenter::OnViewReady() {
    // Connects the next button; without this call only continue would respond.
    BaseEndGameScreenPresenter::OnViewReady();
    View().btnContinue->onClick.Add({this, &VeyraLoseOp2Presenter::OnContinue});
}

void VeyraLoseOp2Presenter::OnContinue() {
    adService_.ShowRewardedAd("Lose_Continue", {this, &VeyraLoseOp2Presenter::AfterWatchAd});
}

}  // namespace veyra
