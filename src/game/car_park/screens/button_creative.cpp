/*
 * Switches the children of a canvas off and on by turns, and fades the pressed button along with
 * them.
 */
#include "game/car_park/screens/button_creative.h"

#include "engine/ui/image.h"

namespace drivlo {

void ButtonCreative::SetAllChildrenActive(const engine::Transform& parent, bool active) {
    const std::vector<engine::Transform*> children = parent.Children();
    for (const engine::Transform* child : children) {
        const std::string& name = child->Object().name;
        if (children.size() == 2 ? name == "HomeScreenView" : name != "DrawLineController(Clone)") {
            child->Object().SetActive(active);
        }
    }
}

void ButtonCreative::OnClick() {
    // The flag starts out false, so the first press hides; both uses must read it before it flips.
    SetAllChildrenActive(*rootUiCanvas, isActive_);
    button->RequireComponent<engine::Image>().color.a = isActive_ ? 1 : 0;
    isActive_ = !isActive_;
}

}  // namespace drivlo
