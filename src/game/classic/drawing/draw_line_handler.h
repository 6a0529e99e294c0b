/*
 * Exposes the pointer events of a rectangle as three callbacks, along with the rectangle itself
 * and two of its corners. DrawLineController binds the callbacks in OnInit and uses the corners to
 * tell how large the panel is when a stroke ends.
 */
#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace drivlo {

/// Hands on the pointer events of the draw panel's rectangle.
class DrawLineHandler final : public engine::Component,
                              public engine::IPressHandler,
                              public engine::IDragHandler {
public:
    engine::Callback<const engine::PointerEvent&> OnPointerDownAction;
    engine::Callback<const engine::PointerEvent&> OnDragAction;
    engine::Callback<const engine::PointerEvent&> OnPointerUpAction;

    engine::RectTransform& Rect() const { return RectOf(*this); }

    /// Bottom left and top right, in the interface's world space.
    std::array<engine::Vec3, 2> GetCornerPosition() const {
        // The corners run around the rectangle from the bottom left, so index 2 is the one
        // diagonally opposite index 0.
        const auto corners = Rect().WorldCorners();
        return {corners[0], corners[2]};
    }

private:
    // Private, as these are reached through the handler interfaces, not called on this class.
    void OnPointerDown(const engine::PointerEvent& event) override { OnPointerDownAction(event); }
    void OnDrag(const engine::PointerEvent& event) override { OnDragAction(event); }
    void OnPointerUp(const engine::PointerEvent& event) override { OnPointerUpAction(event); }

    DESCRIBE(DrawLineHandler, (engine::Component))
};

}  // namespace drivlo
