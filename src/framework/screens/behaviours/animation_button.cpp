/*
 * Plays scale tweens on press and release, each a multiple of the scale found at creation. A new
 * motion replaces the running one, and enabling or disabling the component restores that scale.
 */
#include "framework/screens/behaviours/animation_button.h"

#include "engine/animation/transform_tweens.h"

namespace kivo {

void AnimationButton::OnPointerDown(const engine::PointerEvent&) {
    Play({minSize});
}

void AnimationButton::OnPointerUp(const engine::PointerEvent&) {
    // With the defaults it goes to 1.08, 0.92 and 1 times the initial scale, 0.1 seconds each, 0.3
    // in all.
    Play({maxSize, minSize, 1});
}

void AnimationButton::OnCreate() {
    initialScale_ = GetTransform().LocalScale();
    button_ = RequireComponent<engine::Button>();
    // One press motion is enough.
    if (!ignoreAnimate) button_->pressedScale = 1;
}

void AnimationButton::Rest() {
    motion_.Kill();
    GetTransform().SetLocalScale(initialScale_);
}

void AnimationButton::Play(std::initializer_list<float> sizes) {
    if (ignoreAnimate) return;
    if (!button_->interactable) {
        // Switched off under the finger, it would otherwise stay shrunk.
        if (GetTransform().LocalScale() == initialScale_ * minSize) Rest();
        return;
    }
    // Otherwise two motions would set the same scale.
    motion_.Kill();
    const engine::Sequence steps(this);
    for (const float size : sizes) {
        steps.Append(
            engine::Scale(GetTransform(), initialScale_ * size, duration).SetEase(engine::Ease::Linear));
    }
    motion_ = steps.Unscaled();
}

}  // namespace kivo
