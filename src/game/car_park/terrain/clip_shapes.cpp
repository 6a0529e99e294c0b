/*
 * Builds the outlines of circles and capsules as integer polygons, and tells which blocks they may
 * reach. Both shapes draw their round parts with AddArc, clockwise. The overlap tests are cheap
 * and let some blocks through that the shape misses, which costs a needless cut but loses none.
 */
#include "game/car_park/terrain/clip_shapes.h"

#include <cmath>

namespace drivlo {
namespace {

/// Adds the points `first` to `last` of a circle of `segmentCount`, clockwise from `startDegrees`.
void AddArc(IntPolygon& outline, engine::Vec2 center, float radius, float startDegrees, int first, int last,
            int segmentCount) {
    for (int i = first; i <= last; ++i) {
        const float angle =
            glm::radians(startDegrees - 360.0f * static_cast<float>(i) / static_cast<float>(segmentCount));
        outline.push_back(
            VectorEx::ToVector2i(center + radius * engine::Vec2(std::cos(angle), std::sin(angle))));
    }
}

}  // namespace

IntPolygon ClipCircle::GetVertices() const {
    IntPolygon outline;
    // Stops one short of segmentCount_, since that point would repeat the first: 10 segments give
    // -90, -126 and so on to -414 degrees.
    AddArc(outline, center_, radius_, -90, 0, segmentCount_ - 1, segmentCount_);
    return outline;
}

bool ClipCircle::CheckBlockOverlapping(engine::Vec2 blockCenter, float blockSize) const {
    return glm::all(glm::lessThan(glm::abs(center_ - blockCenter), engine::Vec2(radius_ + blockSize / 2)));
}

TouchLineOverlapCheck::TouchLineOverlapCheck(engine::Vec2 from, engine::Vec2 to) : Line(from, to) {
    const engine::Vec2 step = to - from;
    angle = glm::degrees(std::atan2(step.y, step.x));
    // Folds the direction so that the cosine below is taken within 45 degrees of 0 or 180. The
    // dividend then stays between about 0.5 (along an axis) and 0.71 (along a diagonal), and is
    // safe from division by zero.
    const float towardsDiagonal = step.x * step.y < 0 ? angle : -angle;
    dividend = std::abs(std::cos(glm::radians(towardsDiagonal + 45)) / 1.4f);
}

engine::Rect ClipCapsule::GetBounds() const {
    return {glm::min(from_, to_) - radius_, glm::max(from_, to_) + radius_};
}

IntPolygon ClipCapsule::GetVertices() const {
    IntPolygon outline;
    const int half = segmentCount_ / 2;
    // For a stroke to the right, this arc goes from the bottom over the left to the top, and the
    // next from the top over the right to the bottom. With 10 segments each has 6 points, and the
    // straight sides come from joining them.
    AddArc(outline, from_, radius_, touchLine_.angle + 270, 0, half, segmentCount_);
    AddArc(outline, to_, radius_, touchLine_.angle + 270, half, segmentCount_, segmentCount_);
    return outline;
}

bool ClipCapsule::CheckBlockOverlapping(engine::Vec2 blockCenter, float blockSize) const {
    // The line is endless, so blocks beyond the stroke's ends pass too; GetBounds is what keeps
    // those out.
    return touchLine_.GetDistance(blockCenter) < radius_ + blockSize / touchLine_.dividend;
}

}  // namespace drivlo
