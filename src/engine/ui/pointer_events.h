#pragma once

#include "engine/core/math.h"

// A component hears the pointer by implementing these. An event goes to the nearest object, from the widget
// under the pointer upwards, that has a running handler for it.

namespace engine {

/// Screen pixels, from the bottom left.
struct PointerEvent {
    Vec2 position;
    /// Since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel, positive away from the player.
    Vec2 scroll;
};

/// One press goes to one object. Its up comes wherever the pointer is by then, or when a drag takes the press
/// away; its click only if it is released over the same object.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// False leaves a drag that starts along `direction` to the objects above.
    virtual bool AcceptsDrag([[maybe_unused]] Vec2 direction) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IWheelHandler {
public:
    virtual bool AcceptsWheel() const { return true; }
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace engine
