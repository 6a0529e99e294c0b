/*
 * Builds tweens for common interface properties. Plain members go through TweenMember, while
 * values behind a getter and setter go through TweenProperty.
 */
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

template <class Target, class T>
Tween TweenProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    // The outer function reads the starting value when it is called, and the one it returns
    // applies each step. Both hold the target by reference, so the target must outlive the tween.
    return AnimateFromCurrent(&target, seconds, [&target, get, set, to] {
        return [&target, set, from = (target.*get)(), to](float progress) {
            (target.*set)(Interpolate(from, to, progress));
        };
    });
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenMember(group, &CanvasGroup::alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    // A pointer to member can't name a part of the colour, so this animates the alpha by
    // reference. Red, green and blue stay free to change meanwhile, but a Tint running alongside
    // writes the same alpha.
    return AnimateFromCurrent(&graphic, seconds, [&value = graphic.color.a, alpha] {
        return [&value, from = value, alpha](float progress) { value = Interpolate(from, alpha, progress); };
    });
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return TweenMember(graphic, &Graphic::color, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return TweenMember(image, &Image::fillAmount, amount, seconds);
}

Tween Slide(Slider& slider, float value, float seconds) {
    return TweenProperty(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween MoveAnchored(RectTransform& rect, Vec2 position, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                         position, seconds);
}

Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace engine
