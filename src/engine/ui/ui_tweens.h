#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

// Each starts from the value that it finds when its turn comes, and is owned by what it changes.

namespace engine {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Slide(Slider& slider, float value, float seconds);
Tween MoveAnchored(RectTransform& rect, Vec2 position, float seconds);
Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);

}  // namespace engine
