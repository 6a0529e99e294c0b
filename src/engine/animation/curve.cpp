#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Where `percent` falls among `count` equal intervals: the interval, and the fraction of it.
std::pair<int, float> Locate(double percent, int count) {
    const double scaled = std::clamp(percent, 0.0, 1.0) * count;
    const int index = std::max(0, std::min(static_cast<int>(scaled), count - 1));
    return {index, static_cast<float>(scaled - index)};
}

}  // namespace

/// The cubic between two control points, and a place `t` on it.
struct Curve::Segment {
    SplinePoint from;
    SplinePoint to;
    Vec3 fromTangent;
    Vec3 toTangent;
    float t = 0;

    Vec3 Position() const {
        const float s = 1 - t;
        return glm::mix(from.position, to.position, t * t * (3 - 2 * t)) +
               (fromTangent * s - toTangent * t) * (s * t);
    }

    Vec3 Velocity() const {
        const float s = 1 - t;
        return (to.position - from.position) * (6 * s * t) + fromTangent * (s * (1 - 3 * t)) +
               toTangent * (t * (3 * t - 2));
    }
};

Curve::Curve(std::vector<SplinePoint> points, int subdivisions) : points_(std::move(points)) {
    const int pieces = LastIndex() * subdivisions;
    Vec3 previous = PositionAt(0);
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec3 position = PositionAt(static_cast<double>(piece) / pieces);
        distances_.push_back(distances_.back() + glm::distance(previous, position));
        previous = position;
    }
}

Vec3 Curve::PositionAt(double percent) const {
    return SegmentAt(percent).Position();
}

SplineSample Curve::SampleAt(double percent) const {
    const Segment segment = SegmentAt(percent);
    Vec3 forward = Normalized(segment.Velocity());
    if (forward == Vec3{} && !points_.empty()) forward = DirectionAtPoint(PointAtOrAfter(percent));
    const Vec3 up = glm::mix(Normalized(segment.from.normal), Normalized(segment.to.normal), segment.t);
    return {segment.Position(), LookRotation(forward, up)};
}

double Curve::PercentOfPoint(int index) const {
    return LastIndex() == 0 ? 0 : std::clamp(static_cast<double>(index) / LastIndex(), 0.0, 1.0);
}

int Curve::PointAtOrAfter(double percent) const {
    // The percent of a point must give that point back, also after a trip through a float.
    constexpr double kRounding = 1e-4;
    return static_cast<int>(std::ceil(std::clamp(percent, 0.0, 1.0) * LastIndex() - kRounding));
}

float Curve::DistanceAt(double percent) const {
    if (Length() == 0) return 0;
    const auto [piece, fraction] = Locate(percent, static_cast<int>(distances_.size()) - 1);
    return std::lerp(distances_[piece], distances_[piece + 1], fraction);
}

double Curve::PercentAtDistance(float distance) const {
    if (distance <= 0) return 0;
    if (distance >= Length()) return 1;
    const auto after = std::ranges::upper_bound(distances_, distance);
    const auto before = after - 1;
    const double piece =
        static_cast<double>(before - distances_.begin()) + (distance - *before) / (*after - *before);
    return piece / static_cast<double>(distances_.size() - 1);
}

Curve::Segment Curve::SegmentAt(double percent) const {
    if (points_.empty()) return {};
    const auto [from, t] = Locate(percent, LastIndex());
    const int to = std::min(from + 1, LastIndex());
    // Tangents as long as their own segment: a hand-drawn line is unevenly spaced, and shared tangents
    // would tie a knot in a short segment next to a long one.
    const float length = glm::distance(points_[from].position, points_[to].position);
    return {points_[from], points_[to], DirectionAtPoint(from) * length, DirectionAtPoint(to) * length, t};
}

Vec3 Curve::DirectionAtPoint(int index) const {
    const Vec3 here = points_[index].position;
    const Vec3 arriving = Normalized(here - points_[std::max(index - 1, 0)].position);
    const Vec3 leaving = Normalized(points_[std::min(index + 1, LastIndex())].position - here);
    return Normalized(arriving + leaving);
}

int Curve::LastIndex() const {
    return std::max(0, static_cast<int>(points_.size()) - 1);
}

}  // namespace engine
