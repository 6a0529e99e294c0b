#pragma once

#include <optional>
#include <string_view>

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace engine {

/// A part of a rectangle, in fractions of it from its bottom left. Where `min` and `max` differ, what is
/// anchored stretches with the rectangle.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    /// "center", "top", "bottom-left" and the other points; "fill"; "fill-top" and the other edges;
    /// "fill-x" and "fill-y" for the middle lines.
    static std::optional<Anchors> Parse(std::string_view name);
    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }

    bool operator==(const Anchors&) const = default;

    DESCRIBE(Anchors, (), min, max)
};

/// Where something sits in the room it has: (0, 0) is the bottom left and (1, 1) the top right.
struct Alignment {
    float x = 0.5f;
    float y = 0.5f;

    /// Takes the names of the Anchors' points.
    static std::optional<Alignment> Parse(std::string_view name);

    DESCRIBE(Alignment, (), x, y)
};

/// Distances inwards from the sides of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }

    DESCRIBE(Edges, (), left, top, right, bottom)
};

}  // namespace engine
