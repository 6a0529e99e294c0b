#include "engine/render/polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float kArcStep = glm::radians(18.f);

/// Positive where a, b, c turn left. In doubles, so that nearly straight corners get a reliable sign.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the clockwise corner a, b, c can be cut off without covering another point of the ring.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline, std::span<const std::uint32_t> ring) {
    return Turn(a, b, c) < 0 && std::ranges::none_of(
                                    ring,
                                    [&](std::uint32_t index) {
                                        const Vec2 p = outline[index];
                                        return p != a && p != b && p != c && Turn(a, b, p) <= 0 &&
                                               Turn(b, c, p) <= 0 && Turn(c, a, p) <= 0;
                                    });
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return static_cast<float>(twice / 2);
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (SignedArea(outline) > 0) std::ranges::reverse(ring);

    std::vector<std::uint32_t> triangles;
    std::size_t corner = 0;
    std::size_t misses = 0;
    while (ring.size() >= 3) {
        corner %= ring.size();
        const std::uint32_t a = ring[(corner + ring.size() - 1) % ring.size()];
        const std::uint32_t b = ring[corner];
        const std::uint32_t c = ring[(corner + 1) % ring.size()];
        const bool isEar = IsEar(outline[a], outline[b], outline[c], outline, ring);
        // A straight corner goes only when no ear is left, so that triangles meet at every given point.
        const bool isSpare = misses >= ring.size() && Turn(outline[a], outline[b], outline[c]) == 0;
        if (isEar) triangles.insert(triangles.end(), {a, b, c});
        if (isEar || isSpare) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(corner));
            misses = 0;
        } else if (++misses > 2 * ring.size()) {
            return {};
        }
        // Moving on after a cut gives compact triangles instead of a fan of slivers.
        ++corner;
    }
    return triangles;
}

std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float radius) {
    std::vector<Vec2> rounded;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 in = corner - outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 out = outline[(i + 1) % outline.size()] - corner;
        const float angle = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
        if (radius <= 0 || std::abs(angle) < 0.01f) {
            rounded.push_back(corner);
            continue;
        }
        // Just under half of each edge, so that neighbouring arcs never share a point.
        const float tangent = std::tan(std::abs(angle) / 2);
        const float reach = std::min(radius * tangent, 0.49f * std::min(glm::length(in), glm::length(out)));
        const Vec2 along = Normalized(in);
        const Vec2 start = corner - along * reach;
        const Vec2 arm = Vec2(along.y, -along.x) * std::copysign(reach / tangent, angle);
        const float steps = std::ceil(std::abs(angle) / kArcStep - 0.01f);
        for (int step = 0; step <= static_cast<int>(steps); ++step) {
            const float turned = angle * static_cast<float>(step) / steps;
            rounded.push_back(start - arm + arm * std::cos(turned) + Vec2(-arm.y, arm.x) * std::sin(turned));
        }
    }
    return rounded;
}

}  // namespace engine
