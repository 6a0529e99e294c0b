#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: X right, Y up, Z away from the camera. Angles are degrees.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Enclose(Vec3 point);
    void Enclose(const Bounds& other);
    /// The box around this box's corners after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Unclamped: `t` outside 0..1 extrapolates.
Color Lerp(const Color& from, const Color& to, float t);

/// The rotation about Z, then X, then Y. Yaw 90 turns +Z to +X.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +Z to `forward`, keeping +Y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The unit vector, or zero for a vector no longer than 1e-5.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
/// Steps at most `maxDistance` and never past `target`.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

}  // namespace engine
