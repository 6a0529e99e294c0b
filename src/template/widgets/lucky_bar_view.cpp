/*
 * Drives a pointer and a coin amount from one endless yoyo tween, whose progress sets both.
 */
#include "template/widgets/lucky_bar_view.h"

#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace veyra {

void VeyraLuckyBarView::BindData(float minCoin, float maxCoin, float coinUpdateInterval, engine::Ease ease) {
    if (coinUpdateInterval <= 0) throw engine::OutOfRangeError("coinUpdateInterval must be above 0");
    // An earlier swing would go on writing to the same pointer.
    Dispose();
    const auto show = [=, this](float progress) {
        pointer->SetValue(std::lerp(sliderRange.x, sliderRange.y, progress));
        // The amount peaks at progress 0.5. From 10 to 100 in steps of 25, progress 0.25 gives 55,
        // shown as 50.
        const float coin = std::lerp(maxCoin, minCoin, std::abs(2 * progress - 1));
        coin_ = coinUpdateInterval * std::nearbyint(coin / coinUpdateInterval);
        if (txtCoin) txtCoin->text = engine::FormatText("+{0:N0}", coin_);
    };
    swing_ = engine::Animate(this, duration, show)
                 .SetEase(ease)
                 .SetLoops(engine::kForever, engine::LoopKind::Yoyo);
}

}  // namespace veyra
