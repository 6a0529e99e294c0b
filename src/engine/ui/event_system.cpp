/*
 * Walks through the frame's input events and turns each into calls on the components of scene
 * objects. A hit test finds the front widget under the pointer, and a walk up its parents finds
 * the object that handles the kind of event. The press, drag and hover targets are kept between
 * events, so that each later call reaches the object that got the first one.
 */
#include "engine/ui/event_system.h"

#include "engine/core/console.h"
#include "engine/device/display.h"
#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ignore_input_lock.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_camera.h"

namespace engine {
namespace {

/// How far a finger may slip, in screen heights, before a list takes its press away from a button.
constexpr float kDragThreshold = 0.012f;

bool IgnoresLock(const SceneObject* object) {
    return object && object->GetComponentInParent<IgnoreInputLock>();
}

template <class Handler>
Handler* IfRunning(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler, class Accepts>
SceneObject* FindHandling(const SceneObject* start, Accepts accepts) {
    // Starts with the object itself, so the nearest handler that accepts wins over those further
    // up.
    for (const Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const auto& component : at->Object().Components()) {
            const Handler* handler = IfRunning<Handler>(*component);
            if (handler && accepts(*handler)) return &at->Object();
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* FindHandling(const SceneObject* start) {
    return FindHandling<Handler>(start, [](const Handler&) { return true; });
}

template <class Handler>
void Send(const Handle<SceneObject>& target, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    if (!target) return;
    // Copied, as a handler may add components.
    for (const auto& component : std::vector(target->Components())) {
        // Asked again for each component, as an earlier handler may have stopped a later one.
        if (Handler* handler = IfRunning<Handler>(*component))
            LogFailureOf([&] { (handler->*method)(event); });
    }
}

}  // namespace

EventSystem::EventSystem() {
    // Made first, so that it has taken in the frame's events by our turn.
    System<Input>();
    OnPhase(Phase::Input, {this, &EventSystem::ProcessInput});
}

SceneObject* EventSystem::HitTest(Vec2 screen) const {
    const Vec2 world = ScreenToInterface(screen);
    const std::vector<ShownWidget> shown = System<Interface>().ShownWidgets();
    // The widgets come in drawing order, so going backwards meets the front one first. The clip is
    // tested in interface units and the rectangle in screen pixels, hence the two forms of the
    // position.
    for (const auto& [widget, context] : shown | std::views::reverse) {
        if (!context.blocksPointer || !widget->CatchesPointer() || !context.clip.Contains(world)) continue;
        if (widget->GetRect().ContainsScreenPoint(screen)) return &widget->Object();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverInterface() const {
    return HitTest(System<Input>().PointerPosition()) != nullptr;
}

SceneObject* EventSystem::FindUsable(std::string_view name) const {
    const std::vector<ShownWidget> shown = System<Interface>().ShownWidgets();
    for (const ShownWidget& entry : shown | std::views::reverse) {
        if (!entry.widget->CatchesPointer()) continue;
        // The widget that catches the pointer may lie below the object with the name, so the names
        // of its parents are tried too.
        for (const Transform* at = &entry.widget->GetTransform(); at; at = at->Parent()) {
            if (at->Object().name == name && IsUsable(at->Object())) return &at->Object();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> EventSystem::UsableControls() const {
    std::vector<SceneObject*> usable;
    for (const auto& [widget, context] : System<Interface>().ShownWidgets()) {
        if (dynamic_cast<Control*>(widget) && IsUsable(widget->Object())) usable.push_back(&widget->Object());
    }
    return usable;
}

bool EventSystem::IsUsable(const SceneObject& object) const {
    const auto* rect = object.GetComponent<RectTransform>();
    // While the system is disabled, only an object with an IgnoreInputLock on it or above it is
    // probed.
    const SceneObject* hit =
        (enabled || IgnoresLock(&object)) && rect ? HitTest(rect->ScreenCenter()) : nullptr;
    // Something else in front of the centre, such as a popup, makes the object unusable. After
    // that the nearest control above the hit decides; without one, the object counts as usable.
    if (!hit || !hit->GetTransform().IsChildOf(*rect)) return false;
    const auto* control = hit->GetComponentInParent<Control>();
    return !control || control->IsInteractable();
}

void EventSystem::ProcessInput() {
    using enum InputEvent::Kind;
    for (const InputEvent& event : System<Input>().Events()) {
        const bool isPointer = event.kind == Press || event.kind == Move || event.kind == Release;
        // Only the first finger and the wheel count; other events must not move `pointer_`, or the
        // next delta would be wrong.
        if (event.finger != 0 || (!isPointer && event.kind != Wheel)) continue;
        pointer_.delta = event.position - pointer_.position;
        pointer_.position = event.position;
        pointer_.scroll = event.scroll;
        if (enabled) Hover();
        // A release gets through even while disabled, so that a press under way ends. A press then
        // needs an IgnoreInputLock above what it hits, and moves and the wheel are dropped.
        if (event.kind == Release) {
            OnRelease();
        } else if (enabled || (event.kind == Press && IgnoresLock(HitTest(pointer_.position)))) {
            if (event.kind == Press) OnPress();
            if (event.kind == Move) OnMove();
            if (event.kind == Wheel) OnWheel();
        }
    }
}

void EventSystem::OnPress() {
    pointer_.pressPosition = pointer_.position;
    touched_ = HitTest(pointer_.position);
    // For a label on a button in a list, `touched_` is the label and `pressed_` the button. A drag
    // is later looked for from `touched_`, so it can still find the list.
    pressed_ = FindHandling<IPressHandler>(touched_.Get());
    Send(pressed_, &IPressHandler::OnPointerDown, pointer_);
}

void EventSystem::OnMove() {
    // `touched_` is empty once a drag has begun, so its taker is chosen only once. The move that
    // begins a drag also sends the first OnDrag.
    if (touched_) BeginDragIfDue();
    Send(dragged_, &IDragHandler::OnDrag, pointer_);
}

void EventSystem::BeginDragIfDue() {
    const Vec2 travel = pointer_.position - pointer_.pressPosition;
    // Handlers judge the whole way since the press, not the last step, so a slow drag adds up.
    const Handle<SceneObject> taker = FindHandling<IDragHandler>(
        touched_.Get(), [&](const IDragHandler& handler) { return handler.AcceptsDrag(travel); });
    // What is dragged where it was pressed, such as a drawing, must not lose its first pixels.
    const bool isContested = taker != pressed_;
    // On a screen 2000 pixels high, a contested drag starts beyond 24 pixels; an uncontested one
    // starts with any movement.
    if (!taker || glm::length(travel) <= (isContested ? kDragThreshold * System<Display>().Size().y : 0))
        return;

    touched_ = nullptr;
    dragged_ = taker;
    // Emptying `pressed_` is what keeps the release from becoming a click. An uncontested drag
    // leaves it set, so that press can still click.
    if (isContested) Send(std::exchange(pressed_, nullptr), &IPressHandler::OnPointerUp, pointer_);
    Send(dragged_, &IDragHandler::OnBeginDrag, pointer_);
}

void EventSystem::OnRelease() {
    const Handle<SceneObject> pressed = std::exchange(pressed_, nullptr);
    // Settled before any handler runs, as OnPointerUp may change `enabled` or what lies under the
    // pointer. A click needs the release to find the same handler as the press.
    const bool isClick = (enabled || IgnoresLock(pressed.Get())) && pressed &&
                         FindHandling<IPressHandler>(HitTest(pointer_.position)) == pressed.Get();
    touched_ = nullptr;
    Send(pressed, &IPressHandler::OnPointerUp, pointer_);
    if (isClick) Send(pressed, &IPressHandler::OnPointerClick, pointer_);
    Send(std::exchange(dragged_, nullptr), &IDragHandler::OnEndDrag, pointer_);
}

void EventSystem::OnWheel() {
    SceneObject* taker =
        FindHandling<IWheelHandler>(HitTest(pointer_.position), std::mem_fn(&IWheelHandler::AcceptsWheel));
    Send(taker, &IWheelHandler::OnWheel, pointer_);
}

void EventSystem::Hover() {
    const Handle<SceneObject> under = FindHandling<IHoverHandler>(HitTest(pointer_.position));
    if (under == hovered_) return;
    // `hovered_` already holds the new object when the old one hears of the exit.
    Send(std::exchange(hovered_, under), &IHoverHandler::OnPointerExit, pointer_);
    Send(hovered_, &IHoverHandler::OnPointerEnter, pointer_);
}

}  // namespace engine
