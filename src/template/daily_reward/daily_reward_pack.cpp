/*
 * Draws one day of the calendar: its label, background, claimed marks and either a picture or a
 * list of rewards. The presenter first lets the helper fill the day's own parts, then builds the
 * reward models and hands them to the inner list. The claim animation runs separately, on a view
 * that is already bound.
 */
#include "template/daily_reward/daily_reward_pack.h"

#include "engine/animation/transform_tweens.h"
#include "template/screens/cell_sprite.h"

namespace veyra {

void VeyraDailyRewardPackView::OnCreate() {
    // The listener is added once and looks up OnClickClaimButton at each click, so binding another
    // day swaps the action instead of stacking a second one.
    if (btnClaim) btnClaim->onClick.Add({this, [this] { OnClickClaimButton(); }});
}

void VeyraDailyRewardPackViewHelper::BindDataItem(const VeyraDailyRewardPackModel& model,
                                                  VeyraDailyRewardPackView& view,
                                                  VeyraDailyRewardPackPresenter& presenter) {
    const engine::Lifetime binding = view.binding.Renew();
    const int day = model.DailyRewardRecord->Day;
    // The index counts from 0 and the record's day from 1. If day 2 is unlocked and day 3 is the
    // first locked one, the index is 1 and day 2 is labelled as today.
    const bool isToday = day == dailyReward_.GetCurrentDayIndex() + 1;
    view.txtDayLabel->text = isToday ? TodayLabel : PrefixLabel + std::to_string(day);
    if (view.imgBackground) view.imgBackground->sprite = isToday ? view.sprBgCurrentDay : view.sprBgNormal;

    view.objClaimed->SetActive(model.RewardStatus == RewardStatus::Claimed);
    view.objClaimedCheckIcon->SetActive(model.RewardStatus == RewardStatus::Claimed);
    if (view.objClaimByAds)
        view.objClaimByAds->SetActive(model.RewardStatus == RewardStatus::Locked && model.IsGetWithAds);
    // The callback is copied out of the model, so the click does not depend on the model's
    // lifetime.
    view.OnClickClaimButton = {&presenter, [&presenter, onClick = model.OnClick] { onClick(presenter); }};
    if (view.packImg) LoadCellSprite(binding, images_, view.packImg, model.DailyRewardRecord->PackImage);
}

void VeyraDailyRewardPackViewHelper::OnClaimReward(VeyraDailyRewardPackPresenter& presenter) {
    engine::Transform& check = presenter.View().objClaimedCheckIcon->GetTransform();
    // The mark is already at full size once bound, so it has to start from zero for the bounce to
    // be seen.
    check.SetLocalScale(engine::Vec3(0));
    engine::Scale(check, 1, 1).SetEase(engine::Ease::OutBounce).Unscaled();
}

void VeyraDailyRewardPackPresenter::BindData(std::shared_ptr<VeyraDailyRewardPackModel> model) {
    Model = std::move(model);
    VeyraDailyRewardPackView& view = View();
    viewHelper_->BindDataItem(*Model, view, *this);

    // A day with a picture gets an empty list: a recycled view may still hold another day's rewards.
    const VeyraDailyRewardRecord& day = *Model->DailyRewardRecord;
    VeyraDailyRewardItemAdapter::ModelList items;
    bool isAnySpoiled = false;
    if (day.PackImage.empty()) {
        for (const auto& [id, reward] : day.Reward) {
            items.push_back(std::make_shared<VeyraDailyRewardItemModel>(
                VeyraDailyRewardItemModel{&day, &reward, Model->RewardStatus, Model->IsGetWithAds}));
            isAnySpoiled |= reward.SpoilReward;
        }
    }
    view.dailyRewardItemAdapter->InitItemAdapter(std::move(items));
    if (view.coverPackWhenAllItemsHidden) {
        // The cover hides a list in which no reward is a spoiler, and it stays on an unlocked day
        // until that day is claimed. One spoiler among three rewards is enough to remove it.
        view.coverImg->Object().SetActive(day.PackImage.empty() && !isAnySpoiled &&
                                          Model->RewardStatus != RewardStatus::Claimed);
    }
}

}  // namespace veyra
