#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace drivlo {

/// A point of the terrain's own plane in hundred-thousandths of a unit, so that carving is exact.
struct IntPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;

    bool operator==(const IntPoint&) const = default;
};

using IntPolygon = std::vector<IntPoint>;

namespace VectorEx {

inline constexpr float float2int64 = 100000;

inline IntPoint ToVector2i(engine::Vec2 point) {
    return {static_cast<std::int64_t>(point.x * float2int64),
            static_cast<std::int64_t>(point.y * float2int64)};
}

inline engine::Vec2 ToVector2f(IntPoint point) {
    return engine::Vec2(point.X, point.Y) / float2int64;
}

inline engine::Vec3 ToVector3f(IntPoint point) {
    return {ToVector2f(point), 0};
}

inline float Cross(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline engine::Vec2 Cross(engine::Vec2 a, float s) {
    return {-a.y * s, a.x * s};
}

/// The endless line through two points.
struct Line {
    Line() = default;
    Line(engine::Vec2 from, engine::Vec2 to)
        : normal(Cross(engine::Normalized(to - from), 1.0f)), offset(-glm::dot(from, normal)) {}

    float GetDistance(engine::Vec2 point) const { return glm::abs(glm::dot(normal, point) + offset); }

    engine::Vec2 normal;
    float offset = 0;
};

}  // namespace VectorEx

}  // namespace drivlo
