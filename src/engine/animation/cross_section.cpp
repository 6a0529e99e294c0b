#include "engine/animation/cross_section.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Rings may go this far apart: close enough for the tightest turn of a finger to look round.
constexpr float kRingSpacing = 0.15f;
/// Where the curve turns less than this from one ring to the next, a step gets no ring of its own.
constexpr float kRingTurnDegrees = 5;
/// Fog is worked out at the rings, so even a straight tube needs some.
constexpr float kLongestGap = 1.2f;

float Turn(const Quat& a, const Quat& b) {
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

Vertex CutEdge(const Vertex& a, const Vertex& b, float z) {
    const float t = (z - a.position.z) / (b.position.z - a.position.z);
    return {Vec3(Vec2(glm::mix(a.position, b.position, t)), 0),
            Normalized(Vec3(Vec2(glm::mix(a.normal, b.normal, t)), 0)), glm::mix(a.uv, b.uv, t),
            Lerp(a.color, b.color, t)};
}

}  // namespace

CrossSection::CrossSection(const MeshData& mesh) {
    const Vec3 middle = mesh.CalculateBounds().Center();
    center_ = {middle.x, middle.y, 0};
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        // A triangle that spans the cut crosses it once in each direction.
        std::array<std::uint32_t, 2> edge{};
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& a = mesh.vertices[mesh.indices[first + corner]];
            const Vertex& b = mesh.vertices[mesh.indices[first + (corner + 1) % 3]];
            const bool startsBehind = a.position.z < middle.z;
            if (startsBehind != (b.position.z < middle.z))
                edge[startsBehind] = IndexOf(CutEdge(a, b, middle.z));
        }
        if (edge[0] != edge[1]) edges_.push_back(edge);
    }
}

MeshData CrossSection::Sweep(const Curve& curve, double from, double to) const {
    const float start = curve.DistanceAt(from);
    const float end = curve.DistanceAt(to);
    MeshData tube;
    if (start >= end) return tube;

    // The inner rings keep their places on the curve as the ends move, so the surface does not crawl: steps
    // from the curve's start get one where leaving it out would turn the tube too much at once.
    const auto sampleAt = [&](int step) {
        return curve.SampleAt(curve.PercentAtDistance(static_cast<float>(step) * kRingSpacing));
    };
    const int steps = static_cast<int>(std::ceil(end / kRingSpacing));
    AddRing(tube, curve.SampleAt(from));
    int lastRing = 0;
    Quat lastTurn = curve.SampleAt(0).rotation;
    SplineSample place = sampleAt(1);
    for (int step = 1; step < steps; ++step) {
        const SplineSample next = sampleAt(step + 1);
        const bool isNeeded = Turn(lastTurn, next.rotation) > kRingTurnDegrees ||
                              static_cast<float>(step + 1 - lastRing) * kRingSpacing > kLongestGap;
        if (isNeeded) {
            lastRing = step;
            lastTurn = place.rotation;
            if (static_cast<float>(step) * kRingSpacing > start) AddRing(tube, place);
        }
        place = next;
    }
    AddRing(tube, curve.SampleAt(to));
    AddCap(tube, curve.SampleAt(from), false);
    AddCap(tube, curve.SampleAt(to), true);
    return tube;
}

std::uint32_t CrossSection::IndexOf(const Vertex& vertex) {
    constexpr float kSame = 1e-4f;
    auto known = std::ranges::find_if(vertices_, [&](const Vertex& other) {
        return glm::distance(other.position, vertex.position) < kSame &&
               glm::distance(other.normal, vertex.normal) < kSame && other.color == vertex.color;
    });
    if (known == vertices_.end()) known = vertices_.insert(known, vertex);
    return static_cast<std::uint32_t>(known - vertices_.begin());
}

void CrossSection::AddRing(MeshData& tube, const SplineSample& place) const {
    const std::uint32_t ring = tube.NextIndex();
    const glm::mat3 turn = glm::mat3_cast(place.rotation);
    for (const Vertex& vertex : vertices_) {
        tube.vertices.push_back(
            {place.position + turn * vertex.position, turn * vertex.normal, vertex.uv, vertex.color});
    }
    if (ring == 0) return;
    const auto previous = static_cast<std::uint32_t>(ring - vertices_.size());
    for (const auto [a, b] : edges_) tube.AddQuad(previous + a, previous + b, ring + b, ring + a);
}

void CrossSection::AddCap(MeshData& tube, const SplineSample& place, bool facesForward) const {
    if (vertices_.empty()) return;
    const Vec3 normal = place.rotation * (facesForward ? kForward : -kForward);
    const auto add = [&](Vec3 position) {
        tube.vertices.push_back(
            {place.position + place.rotation * position, normal, {}, vertices_.front().color});
    };
    const std::uint32_t ring = tube.NextIndex();
    for (const Vertex& vertex : vertices_) add(vertex.position);
    const std::uint32_t hub = tube.NextIndex();
    add(center_);
    for (const auto& edge : edges_)
        tube.AddTriangle(hub, ring + edge[!facesForward], ring + edge[facesForward]);
}

}  // namespace engine
