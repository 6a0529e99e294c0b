/*
 * Fills the view of a single reward with its picture, amount and placement, then shows either the
 * reward or a lock. The presenter keeps the model and leaves the drawing to the helper, which a
 * game may replace.
 */
#include "template/daily_reward/daily_reward_item.h"

#include "template/screens/cell_sprite.h"

namespace veyra {

// Records the template's layout before a bind can move the icon. Without it, a reused view would
// keep the placement of the reward it showed before.
void VeyraDailyRewardItemView::OnCreate() {
    const engine::RectTransform& rect = engine::RectOf(*objReward);
    authoredPosition_ = rect.AnchoredPosition();
    authoredSize_ = rect.SizeDelta();
}

void VeyraDailyRewardItemView::UpdateIconRectTransform(std::optional<engine::Vec2> position,
                                                       std::optional<engine::Vec2> size) {
    engine::RectTransform& rect = engine::RectOf(*objReward);
    rect.SetAnchoredPosition(position.value_or(authoredPosition_));
    rect.SetSizeDelta(size.value_or(authoredSize_));
}

void VeyraDailyRewardItemViewHelper::BindDataItem(const VeyraDailyRewardItemModel& model,
                                                  VeyraDailyRewardItemView& view,
                                                  VeyraDailyRewardItemPresenter&) {
    const VeyraRewardRecord& reward = *model.RewardRecord;
    view.imgReward->Object().SetActive(!reward.RewardImage.empty());
    // Renewing the binding separates this load from the one started for the view's previous
    // reward.
    LoadCellSprite(view.binding.Renew(), images_, view.imgReward, reward.RewardImage);
    view.txtValue->text = std::to_string(reward.RewardValue);
    view.txtValue->Object().SetActive(reward.ShowValue);
    view.UpdateIconRectTransform(reward.Position, reward.Size);

    // A locked reward is still shown if it is marked as a spoiler; an unlocked or claimed one is
    // shown either way.
    const bool isRevealed = model.RewardStatus != RewardStatus::Locked || reward.SpoilReward;
    view.objReward->SetActive(isRevealed);
    view.objLock->SetActive(!isRevealed);
}

void VeyraDailyRewardItemPresenter::BindData(std::shared_ptr<VeyraDailyRewardItemModel> model) {
    Model = std::move(model);
    viewHelper_->BindDataItem(*Model, View(), *this);
}

}  // namespace veyra
