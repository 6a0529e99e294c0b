#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// Shows a sprite in its colour, or without one a plain rectangle.
class Image final : public Graphic {
public:
    Asset<Sprite> sprite;
    /// Centres a sprite that is not sliced in its own proportions, in place of stretching it.
    bool preserveAspect = true;
    /// Scales a sliced sprite's borders. They also shrink to fit a small rectangle.
    float sliceScale = 1;
    /// How much of it shows, 0..1. A radial fill ignores slices.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool grayscale = false;

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    void Draw(UiPainter& painter) const override;

private:
    DESCRIBE(Image, (Graphic), sprite, preserveAspect, sliceScale, fillAmount, fillMethod, grayscale)
};

}  // namespace engine
