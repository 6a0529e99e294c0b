#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kNegligibleLength = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Bounds::Enclose(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Enclose(const Bounds& other) {
    Enclose(other.min);
    Enclose(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes all of it.
    if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)),
            WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) return {kForward, z};
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kNegligibleLength ? vector / length : Vec3(0);
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    if (distance <= maxDistance || distance == 0) return target;
    return current + (target - current) * (maxDistance / distance);
}

}  // namespace engine
