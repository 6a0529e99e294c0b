#pragma once

#include "engine/ui/button.h"

namespace drivlo {

/// For capturing footage: hides the interface and itself at one press, and shows both at the next.
class ButtonCreative final : public engine::Component {
public:
    engine::Handle<engine::Transform> rootUiCanvas;
    /// Has an image.
    engine::Handle<engine::Button> button;

    /// Of exactly two children only the home view is touched, and the draw panel never is.
    static void SetAllChildrenActive(const engine::Transform& parent, bool active);

private:
    void OnCreate() override { button->onClick.Add({this, &ButtonCreative::OnClick}); }
    void OnClick();

    /// What the next press makes of the interface.
    bool isActive_ = false;

    DESCRIBE(ButtonCreative, (engine::Component), rootUiCanvas, button)
};

}  // namespace drivlo
