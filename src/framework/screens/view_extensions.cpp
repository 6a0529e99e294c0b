/*
 * Helpers for views: dropping click listeners, testing bounds for overlap and matching widths.
 */
#include "framework/screens/view_extensions.h"

#include "engine/ui/button.h"

namespace kivo {

void OnRemoveButtonListener(const engine::Component& view) {
    for (engine::Button* button : view.Object().GetComponentsInChildren<engine::Button>()) {
        // Buttons that are inactive now keep their listeners.
        if (button->Object().IsActiveInHierarchy()) button->onClick.Clear();
    }
}

bool CheckObjectOnBound(const engine::Bounds& bounds, const engine::Bounds& other) {
    // Ranges must meet on every axis: 0 to 2 and 2 to 5 do, since 0 <= 5 and 2 <= 2.
    return glm::all(glm::lessThanEqual(bounds.min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, bounds.max));
}

void FillChildWidthWithParentWidth(engine::RectTransform& childRect,
                                   const engine::RectTransform& parentRect) {
    childRect.SetSizeDelta({parentRect.Size().x, childRect.SizeDelta().y});
}

}  // namespace kivo
