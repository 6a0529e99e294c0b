/*
 * Fills the win screen's reward panel and runs its bar. `SetRewardData` sets name and icon and
 * returns the task of `Fill`, which the presenter awaits before it grants anything.
 */
#include "game/screens/win/reward_win_view.h"

#include "engine/animation/tween.h"

namespace drivlo {

void RewardWinView::SetProgressImmediate(float percent) {
    newItemProgress->SetValue(percent);
    // The cast cuts off decimals, so 0.999 reads 99/100 and only a full bar reads 100.
    newItemProgressText->text = fmt::format("{}/100", static_cast<int>(percent * 100));
}

engine::Task<> RewardWinView::SetRewardData(std::shared_ptr<engine::Sprite> itemSprite,
                                            std::optional<std::string> rewardName, float toPercent,
                                            float tweenDuration) {
    newItemName->text = rewardName.value_or("Unknown");
    itemIcon->Object().SetActive(itemSprite != nullptr);
    itemIcon->sprite = std::move(itemSprite);
    return Fill(filling_.Renew(), toPercent, tweenDuration);
}

engine::Task<> RewardWinView::Fill(engine::Lifetime filling, float toPercent, float seconds) {
    // Remembers the target at the start: after 0.5 the next run begins there, and after 1 at 0.
    const float from = std::exchange(lastProgress_, toPercent >= 1 ? 0 : toPercent);
    SetProgressImmediate(from);
    co_await engine::TweenValue(filling, from, toPercent, seconds, [this](float percent) {
        SetProgressImmediate(percent);
    }).OwnedBy(this);
}

}  // namespace drivlo
