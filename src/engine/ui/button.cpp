/*
 * Keeps only whether a button is held and when that last changed; its depth is worked out from the
 * clock whenever Influence asks, so nothing has to run each frame. The pointer calls set that
 * state, and a click goes through the virtual Click, where a toggle flips before the button's own
 * event fires.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Per second; the spring's frequency is in radians.
constexpr float kSinkRate = 45;
constexpr float kSpringDamping = 9;
constexpr float kSpringFrequency = 26;
constexpr float kSpringSeconds = 0.6f;

}  // namespace

bool Control::IsInteractable() const {
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Button::Influence(WidgetContext& context) const {
    context.isGrayscale |= showsDisabled && !interactable;
    const float depression = Depression();
    if (depression == 0) return;
    context.ZoomAbout(GetRect().WorldRect().Center(), std::lerp(1.f, pressedScale, depression));
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SetHeld(true);
}

void Button::OnPointerUp(const PointerEvent&) {
    // Does not ask IsInteractable, so a button that was switched off while held still comes up.
    if (isHeld_) SetHeld(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

void Button::OnDisable() {
    // A button that is hidden under the finger never hears of the release.
    isHeld_ = false;
    changedAt_.reset();
}

float Button::Depression() const {
    if (!changedAt_) return 0;
    const auto age = static_cast<float>(Time().Seconds(TimeBase::Unscaled) - *changedAt_);
    // Sinks towards 1, reaching about 0.89 after 0.05 s. The release starts from 1 however deep
    // the button had got, first passes 0 after about 0.06 s and then overshoots, which draws it
    // slightly larger than at rest.
    if (isHeld_) return 1 - std::exp(-kSinkRate * age);
    return age < kSpringSeconds ? std::exp(-kSpringDamping * age) * std::cos(kSpringFrequency * age) : 0;
}

void Button::SetHeld(bool isHeld) {
    isHeld_ = isHeld;
    changedAt_ = Time().Seconds(TimeBase::Unscaled);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_) return;
    SetOnWithoutNotify(isOn);
    onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void Toggle::Click() {
    // Listeners of `onValueChanged` run before those of `onClick`.
    SetOn(!isOn_);
    Button::Click();
}

}  // namespace engine
