/*
 * Connects the popup's two buttons to their outcomes. Playing opens the car park's scene, while
 * putting it off closes the popup and then tells whoever opened it. Binding needs nothing from the
 * model and just hides the popup's MREC ad.
 */
#include "game/challenge/challenge_popup.h"

#include "game/app/game_constants.h"
#include "game/scene_change/change_scene_services.h"
#include "services/ads/ad_screen_position.h"
#include "template/ads/ad_service_wrapper.h"

namespace drivlo {

ChallengePopupPresenter::ChallengePopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                                 veyra::VeyraAdServiceWrapper& adService,
                                                 ChangeSceneServices& changeScene)
    : VeyraBasePopupPresenter(signalBus, logger), adService_(adService), changeScene_(changeScene) {}

engine::Task<> ChallengePopupPresenter::BindData(std::shared_ptr<ChallengePopupModel>) {
    adService_.HideMREC(AdsPlacement::MRECChallengePopupView, kivo::AdScreenPosition::Centered());
    return {};
}

void ChallengePopupPresenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().BtnPlayNow->onClick.Add({this, &ChallengePopupPresenter::OnClickPlayNow});
    View().BtnLater->onClick.Add({this, &ChallengePopupPresenter::OnClickLater});
}

void ChallengePopupPresenter::OnClickPlayNow() {
    // The model's callback is not run on this path, so its owner must not wait for it after a
    // change of scene.
    changeScene_.OpenScene(kCarParkScene);
    CloseView();
}

void ChallengePopupPresenter::OnClickLater() {
    CloseView();
    // The popup may be opened without a model, in which case closing is all that happens.
    if (model_) model_->OnChallengePopupClose();
}

}  // namespace drivlo
