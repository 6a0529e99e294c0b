#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A value between two limits, shown from left to right. One that is not interactable is a progress bar.
class Slider final : public Control, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Both are optional. The fill's right anchor and the knob's anchors follow the value across their
    /// parents.
    Handle<RectTransform> fill;
    Handle<RectTransform> knob;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// 0 at `minValue` and 1 at `maxValue`.
    float NormalizedValue() const;
    /// Clamped to the limits.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Layout() override;
    bool CatchesPointer() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool AcceptsDrag(Vec2) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0;

    DESCRIBE(Slider, (Control), minValue, maxValue, wholeNumbers, fill, knob, value_)
};

}  // namespace engine
