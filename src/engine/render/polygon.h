#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

// An outline is a closed loop of points in the XY plane, in either direction, that does not cross itself.

namespace engine {

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

/// Triangles that cover the outline, as indices of its points, wound clockwise so that they face -Z.
/// Empty if the outline encloses nothing or cannot be covered.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

/// The outline with every corner replaced by an arc of `radius`, or of less where its edges are short.
std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float radius);

}  // namespace engine
