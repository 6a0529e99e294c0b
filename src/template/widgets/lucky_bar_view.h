#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace veyra {

/// A pointer that swings over a bar; the nearer it is to the middle, the more coins it stands for.
class VeyraLuckyBarView final : public engine::Component {
public:
    engine::Handle<engine::Slider> pointer;
    /// Optional.
    engine::Handle<engine::Text> txtCoin;
    /// Seconds of one sweep.
    float duration = 1;
    /// The slider values at which a sweep starts and ends.
    engine::Vec2 sliderRange{0, 1};

    /// Starts the swing. The amount moves in steps of `coinUpdateInterval`.
    void BindData(float minCoin, float maxCoin, float coinUpdateInterval, engine::Ease ease);
    float Coin() const { return coin_; }

    void Pause() { swing_.Pause(); }
    void Resume() { swing_.Play(); }
    void Dispose() { swing_.Kill(); }

private:
    engine::Tween swing_;
    float coin_ = 0;

    DESCRIBE(VeyraLuckyBarView, (Component), pointer, txtCoin, duration, sliderRange)
};

}  // namespace veyra
