#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"

namespace veyra {

/// A handle that swings to and fro over a row of choices, in game time, from the moment it starts.
class VeyraChoiceSlider final : public engine::Component {
public:
    /// From 0 to 1.
    engine::Handle<engine::Slider> slider;
    /// Its children are the choices.
    engine::Handle<engine::HorizontalLayout> layoutGroup;
    /// Seconds of one sweep.
    float speed = 1;
    /// Hears of each choice that the handle comes to; never of -1.
    engine::Callback<int> OnChoiceChanged;

    void StartSlider() { Swing().Play(); }
    void StopSlider() { Swing().Pause(); }
    void RestartSlider() { Swing().Restart(); }

    /// The choice under the handle; -1 when there are none.
    int ChoiceIndex() const;

private:
    void OnStart() override { Swing(); }
    void LateUpdate() override;

    /// Made at first use: a screen binds its view before that view has started.
    const engine::Tween& Swing();

    engine::Tween swing_;
    int lastChoiceIndex_ = -1;

    DESCRIBE(VeyraChoiceSlider, (Component), slider, layoutGroup, speed)
};

}  // namespace veyra
