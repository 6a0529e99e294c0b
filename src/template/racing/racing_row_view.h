/*
 * Declares the lane of one racer, which a screen fills through InitView and then keeps up to date.
 * The row handles its texts, images and chest, while the screen drives the progress bar directly.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace veyra {

struct VeyraRacingPlayerData;

/// One racer's lane.
class VeyraRacingRowView final : public engine::Component {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> scoreText;
    // InitView leaves it alone; the screen's presenter sets and animates it.
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::Image> flagImage;
    engine::Handle<engine::Image> racerIcon;
    /// Marks the player's lane.
    engine::Handle<engine::SceneObject> yourIcon;
    engine::Handle<engine::Button> buttonChest;
    /// Its flag "IsShaking" is set once the player has reached the maximum.
    engine::Handle<engine::Animator> animatorButtonChest;

    // Set by InitView, and false until then, so CheckStatus called earlier would leave the chest
    // still.
    bool IsPlayer = false;

    void InitView(const VeyraRacingPlayerData& playerData, int index, const engine::Callback<>& onOpenChest);
    void CheckStatus();
    void ShowScore(int score) { scoreText->text = std::to_string(score); }

    DESCRIBE(VeyraRacingRowView, (Component), nameText, scoreText, progressSlider, flagImage, racerIcon,
             yourIcon, buttonChest, animatorButtonChest)
};

}  // namespace veyra
