/*
 * Resets the row to empty places, then turns and grows the stars in one by one, swapping each
 * earned star for its empty place.
 */
#include "template/widgets/star_rate_view.h"

#include "engine/animation/transform_tweens.h"

namespace veyra {

engine::Task<> VeyraStarRateView::SetStarRate(int rate) {
    // The tweens below belong to this lifetime, which the next call renews.
    const engine::Lifetime showing = showing_.Renew();
    for (const auto& star : StarOnList) {
        star->SetActive(false);
        star->GetTransform().SetLocalScale(engine::Vec3(0));
        star->GetTransform().SetLocalEulerAngles({});
    }
    for (const auto& place : StarOffList) place->SetActive(true);
    co_await BringInStars(showing, rate).Ended();
}

engine::Task<> VeyraStarRateView::BringInStars(engine::Lifetime showing, int rate) {
    for (int i = 0; i < std::ssize(StarOnList); ++i) {
        co_await engine::Delay(timeDelay);
        engine::Transform& star = StarOnList[i]->GetTransform();
        // With rate 2 of 3, stars 0 and 1 appear and place 2 stays empty.
        star.Object().SetActive(i < rate);
        engine::RotateBy(star, {0, 0, -360}, timeAnimStar).SetEase(engine::Ease::OutBack).OwnedBy(showing);
        engine::Scale(star, 1, timeAnimStar).SetEase(engine::Ease::OutBack).OwnedBy(showing);
        // `at` throws if there are fewer places than stars.
        StarOffList.at(i)->SetActive(i >= rate);
    }
}

}  // namespace veyra
