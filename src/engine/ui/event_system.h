#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Turns the first finger's input into the calls of pointer_events.h. Reach it with `System<EventSystem>()`.
class EventSystem final : public Owner {
public:
    EventSystem();

    /// While false nothing is pressed, dragged or clicked; a press under way still gets its up.
    bool enabled = true;

    /// The front object that catches the pointer at a screen position, or null.
    SceneObject* HitTest(Vec2 screen) const;
    bool IsPointerOverInterface() const;

    /// The front object of that name that a tap on its centre would reach now, or null.
    SceneObject* FindUsable(std::string_view name) const;
    /// The objects of all the controls that such a tap would reach.
    std::vector<SceneObject*> UsableControls() const;

private:
    void ProcessInput();
    void OnPress();
    void OnMove();
    void OnRelease();
    void OnWheel();
    void Hover();
    void BeginDragIfDue();
    bool IsUsable(const SceneObject& object) const;

    PointerEvent pointer_;
    /// What the press landed on, until it ends or becomes a drag.
    Handle<SceneObject> touched_;
    Handle<SceneObject> pressed_;
    Handle<SceneObject> dragged_;
    Handle<SceneObject> hovered_;
};

}  // namespace engine
