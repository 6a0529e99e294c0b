#pragma once

#include "engine/ui/slider.h"

namespace drivlo {

/// Fades the text on its object out and in for ever.
class UIFade final : public engine::Component {
    void OnStart() override;

    DESCRIBE(UIFade, (Component))
};

/// Moves an icon by `loadRange` times the distance that a bar has filled, to the left unless that is
/// negative.
class UILoadingCar final : public engine::Component {
public:
    engine::Handle<engine::Slider> loadingBar;
    engine::Handle<engine::RectTransform> car;
    float loadRange = 3;

private:
    void LateUpdate() override;

    DESCRIBE(UILoadingCar, (Component), loadingBar, car, loadRange)
};

/// Tints the graphic on its object with a linear gradient. At angle 0 it runs from `m_color2` at the bottom
/// to `m_color1` at the top, and at 90 from left to right.
class UIGradient final : public engine::MeshEffect {
public:
    engine::Color m_color1;
    engine::Color m_color2;
    float m_angle = 0;
    /// Measures the angle as if the rectangle were a square.
    bool m_ignoreRatio = true;

    engine::Color ModifyColor(engine::Vec2 position, engine::Color color) const override;

    DESCRIBE(UIGradient, (MeshEffect), m_color1, m_color2, m_angle, m_ignoreRatio)
};

}  // namespace drivlo
