#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Orientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

/// The game view: the part of the window between the side bars. Reach it with `System<Display>()`.
/// Everything is in physical pixels, measured from the view's bottom left corner.
struct Display {
    int width = 540;
    int height = 960;
    /// What notches and rounded corners hide at the left and bottom, and at the right and top.
    Vec2 insetMin;
    Vec2 insetMax;
    Orientation orientation = Orientation::Portrait;

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    /// However large the window, it stands for a phone on which 540x960 are 400 points of 1/160 inch across.
    float Dpi() const { return 216 * glm::min(Size().x / 540, Size().y / 960); }
    Rect SafeArea() const { return {insetMin, Size() - insetMax}; }
};

/// Reads "540x960". None for anything else, or for a size that could not be drawn.
std::optional<glm::ivec2> ParseSize(std::string_view text);

}  // namespace engine
