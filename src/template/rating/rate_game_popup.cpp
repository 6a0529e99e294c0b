/*
 * Asks for a star rating and sends the player to the store when all the stars are given. BindData
 * resets the popup to no stars and a hidden yes button, a tap on a star reveals that button, and
 * OnClickYes acts on the last count stored.
 */
#include "template/rating/rate_game_popup.h"

#include "engine/animation/transform_tweens.h"
#include "template/rating/store_rating.h"

namespace veyra {

using engine::Ease;

void VeyraRateGamePopupPresenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().yesButton->onClick.Add({this, &VeyraRateGamePopupPresenter::OnClickYes});
    View().laterButton->onClick.Add({this, &VeyraRateGamePopupPresenter::OnClickLater});
    // Each callback copies its own number, counted from 1, so the third star reports 3.
    for (int count = 0; const auto& star : View().starButtons) {
        star->onClick.Add({this, [this, count = ++count] { OnClickStar(count); }});
    }
    engine::Transform& yes = View().yesButton->GetTransform();
    yes.SetLocalScale(engine::Vec3(1));
    engine::Scale(yes, 1.1f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(engine::kForever, engine::LoopKind::Yoyo)
        .OwnedBy(this);
}

engine::Task<> VeyraRateGamePopupPresenter::BindData() {
    SetLastStarCount(0);
    starMotion_.End();
    View().yesButton->Object().SetActive(false);
    for (const auto& star : View().starImages) star->GetTransform().SetLocalScale(engine::Vec3(0));
    return {};
}

void VeyraRateGamePopupPresenter::OnClickStar(int count) {
    SetLastStarCount(count);
    View().yesButton->Object().SetActive(true);
    // Ends the hold of the previous tap's tweens, so that two taps in a row do not scale the same
    // star both ways.
    const engine::Lifetime motion = starMotion_.Renew();
    for (int index = 0; const auto& image : View().starImages) {
        engine::Transform& star = image->GetTransform();
        // With a count of 3, the images at index 0 to 2 grow and the later ones shrink away.
        const engine::Tween tween = index++ < count ? engine::Scale(star, 1, 0.5f).SetEase(Ease::OutElastic)
                                                    : engine::Scale(star, 0, 0.3f).SetEase(Ease::OutCirc);
        tween.OwnedBy(motion);
    }
}

void VeyraRateGamePopupPresenter::OnClickYes() {
    // Fewer stars than there are buttons just close the popup.
    if (LastStarCount() == std::ssize(View().starButtons)) storeRating_.LaunchStoreRating();
    CloseView();
}

}  // namespace veyra
