/*
 * Scales fractions to the safe area: (0.5, 1) of 1000 by 2000 pixels gives (500, 2000).
 */
#include "services/ads/ad_screen_position.h"

#include "engine/core/engine.h"
#include "engine/device/display.h"

namespace kivo {

AdScreenPosition AdScreenPosition::OfSafeArea(float across, float up) {
    const engine::Vec2 size = engine::System<engine::Display>().SafeArea().Size();
    return {size.x * across, size.y * up};
}

}  // namespace kivo
