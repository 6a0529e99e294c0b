#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A way of looking at the world for the length of one pass.
class View {
public:
    /// `area` is the part of the picture that may be drawn in, in pixels.
    View(const Mat4& worldToEye, const Mat4& projection, Vec2 pictureSize, const Rect& area);

    /// The whole pixels of `area` that `bounds` may cover; none if it cannot be seen.
    std::optional<Rect> Cover(const Bounds& bounds) const;
    /// How far `point` lies along the line of sight.
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }

    Mat4 worldToClip;
    Vec2 pictureSize;
    Rect area;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

}  // namespace engine
