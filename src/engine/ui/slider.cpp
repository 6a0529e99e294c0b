#include "engine/ui/slider.h"

namespace engine {

float Slider::NormalizedValue() const {
    return maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order, so that the NaN of an empty task's 0 / 0 becomes the minimum.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    Layout();
}

void Slider::Layout() {
    const float share = NormalizedValue();
    if (fill) {
        fill->SetAnchors({{0, 0}, {share, 1}});
        // A rounded fill keeps the width of its caps, which would show as progress where there is none.
        fill->Object().SetActive(share > 0);
    }
    if (knob) knob->SetAnchors(Anchors::At({share, 0.5f}));
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform& track = knob ? RectOf(*knob->Parent()) : GetRect();
    if (!IsInteractable() || track.Size().x <= 0) return;
    const float share = (track.ScreenToLocal(event.position).x - track.LocalRect().min.x) / track.Size().x;
    SetValue(std::lerp(minValue, maxValue, share));
}

}  // namespace engine
