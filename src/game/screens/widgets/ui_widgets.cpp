/*
 * Animates and tints parts of the UI: a text that fades in and out without end, an icon that
 * follows a loading bar, and a gradient worked out from each position's place in the rectangle.
 */
#include "game/screens/widgets/ui_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace drivlo {

void UIFade::OnStart() {
    constexpr float kSeconds = 0.5f;
    engine::Fade(RequireComponent<engine::Text>(), 0, kSeconds)
        .SetLoops(engine::kForever, engine::LoopKind::Yoyo);
}

void UILoadingCar::LateUpdate() {
    const float filled = loadingBar->Value() * loadingBar->GetRect().Size().x;
    // With the bar at 0.5, a width of 400 and a `loadRange` of 3, x becomes -600.
    car->SetAnchoredPosition({-filled * loadRange, car->AnchoredPosition().y});
}

engine::Color UIGradient::ModifyColor(engine::Vec2 position, engine::Color color) const {
    const engine::Rect area = engine::RectOf(*this).LocalRect();
    const engine::Vec2 size = area.Size();
    // An empty rectangle would make the divisions below divide by zero.
    if (size.x <= 0 || size.y <= 0) return color;

    engine::Vec2 direction{std::cos(glm::radians(m_angle)), std::sin(glm::radians(m_angle))};
    if (!m_ignoreRatio)
        direction = engine::Normalized(engine::Vec2(direction.x * size.y / size.x, direction.y));
    const engine::Vec2 fromCenter = (position - area.Center()) / size;
    // At 45 degrees with the ratio ignored, the top right corner gives 0.5 + 0.35 + 0.35 = 1.2,
    // hence the clamp.
    const float t = 0.5f + direction.x * fromCenter.y + direction.y * fromCenter.x;
    return color * engine::Lerp(m_color2, m_color1, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace drivlo
