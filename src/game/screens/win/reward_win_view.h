#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "template/screens/end_game/win_op2_screen.h"
#include "template/widgets/choice_slider.h"

namespace drivlo {

/// What the win views of both modes show: the coins, their multiplier, and the way to the next reward.
class RewardWinView : public veyra::VeyraWinOP2Screen {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> fireworks;
    engine::Handle<engine::Slider> newItemProgress;
    engine::Handle<engine::Text> newItemProgressText;
    engine::Handle<engine::Text> newItemName;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Text> txtCoinReward;
    /// Has seven choices.
    engine::Handle<veyra::VeyraChoiceSlider> choiceSlider;

    void SetEarnCoin(int coins) { txtCoinReward->text = std::to_string(coins); }
    void SetProgressImmediate(float percent);
    /// Runs the bar on from where it last stood, or from empty after it was full. Ends once it is at
    /// `toPercent`.
    engine::Task<> SetRewardData(std::shared_ptr<engine::Sprite> itemSprite,
                                 std::optional<std::string> rewardName, float toPercent, float tweenDuration);

private:
    engine::Task<> Fill(engine::Lifetime filling, float toPercent, float seconds);

    float lastProgress_ = 0;
    engine::LifetimeSource filling_;

    DESCRIBE(RewardWinView, (VeyraWinOP2Screen), fireworks, newItemProgress, newItemProgressText, newItemName,
             itemIcon, txtCoinReward, choiceSlider)
};

}  // namespace drivlo
