#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/widget.h"

namespace engine {

/// Something the player operates. Its whole rectangle catches the pointer.
class Control : public HitArea, public IPressHandler {
public:
    bool interactable = true;

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;

private:
    DESCRIBE(Control, (HitArea), interactable)
};

class Button : public Control {
public:
    Event<> onClick;
    /// How small it looks while held; 1 for no motion. The transform is left alone, free to be animated.
    float pressedScale = 0.93f;
    /// Whether it turns grey while it is not interactable.
    bool showsDisabled = true;

    void Influence(WidgetContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    virtual void Click() { onClick(); }

private:
    /// 0 at rest and 1 when held; below 0 while it springs back.
    float Depression() const;
    void SetHeld(bool isHeld);

    bool isHeld_ = false;
    /// In unscaled time.
    std::optional<double> changedAt_;

    DESCRIBE(Button, (Control), pressedScale, showsDisabled)
};

/// A button that flips between two looks.
class Toggle final : public Button {
public:
    /// Shown only while on, and only while off. Both are optional.
    Handle<SceneObject> on;
    Handle<SceneObject> off;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

private:
    void OnCreate() override { SetOnWithoutNotify(isOn_); }
    void Click() override;

    bool isOn_ = false;

    DESCRIBE(Toggle, (Button), on, off, isOn_)
};

}  // namespace engine
