/*
 * Slides a two-state button between off at 0 and on at 1, swapping its sprites half-way, and locks
 * it from the click until the slide ends.
 */
#include "template/widgets/blend_button.h"

#include "engine/animation/tween.h"

namespace veyra {

void VeyraBlendButton::Init(bool isOn) {
    // A slide that is still under way would overwrite the state it was just given.
    sliding_.End();
    // A slide cut short may have left the button locked.
    button->interactable = true;
    Show(isOn ? 1 : 0);
    InitColorText(isOn);
}

void VeyraBlendButton::OnCreate() {
    button->onClick.Add({this, &VeyraBlendButton::OnClick});
}

void VeyraBlendButton::OnClick() {
    button->interactable = false;
    const auto step = [this](float value) {
        Show(value);
        ChangeColorText(value);
    };
    engine::TweenValue(this, slider->Value(), slider->Value() > 0.5f ? 0 : 1, duration, step)
        .OwnedBy(sliding_.Renew())
        .Unscaled()
        .OnComplete({this, [this] { button->interactable = true; }});
}

void VeyraBlendButton::Show(float value) {
    const bool isOn = value > 0.5f;
    slider->SetValue(value);
    handle->sprite = isOn ? OnSprite : OffSprite;
    // Opacity is 1 at either end and 0.5 in the middle, where the sprites swap, which softens the
    // change; at 0.2 it is 0.3 + 0.5 = 0.8.
    handle->color.a = std::abs(value - 0.5f) + 0.5f;
    slideBackgroundImage->sprite = isOn ? BgOnSprite : BgOffSprite;
    slideBackgroundImage->color = handle->color;
}

}  // namespace veyra
