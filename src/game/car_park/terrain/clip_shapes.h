#pragma once

#include "game/car_park/terrain/int_point.h"

// Shapes to carve out of a terrain, in the terrain's own plane.

namespace drivlo {

class IClip {
public:
    virtual ~IClip() = default;

    virtual engine::Rect GetBounds() const = 0;
    virtual IntPolygon GetVertices() const = 0;
    /// May be true of a block that the shape misses, but is never false of one that it touches.
    virtual bool CheckBlockOverlapping(engine::Vec2 blockCenter, float blockSize) const = 0;
};

class ClipCircle final : public IClip {
public:
    ClipCircle(engine::Vec2 center, float radius, int segmentCount)
        : center_(center), radius_(radius), segmentCount_(segmentCount) {}

    engine::Rect GetBounds() const override { return {center_ - radius_, center_ + radius_}; }
    /// Clockwise from straight down.
    IntPolygon GetVertices() const override;
    bool CheckBlockOverlapping(engine::Vec2 blockCenter, float blockSize) const override;

private:
    engine::Vec2 center_;
    float radius_;
    int segmentCount_;
};

/// The line of a stroke's step, for telling which blocks lie near it.
struct TouchLineOverlapCheck : VectorEx::Line {
    TouchLineOverlapCheck(engine::Vec2 from, engine::Vec2 to);

    /// Degrees.
    float angle;
    /// A block's size over this is more than its centre can lie from a line that crosses it.
    float dividend;
};

/// What a circle sweeps between two different points.
class ClipCapsule final : public IClip {
public:
    ClipCapsule(engine::Vec2 from, engine::Vec2 to, float radius, int segmentCount)
        : from_(from), to_(to), radius_(radius), segmentCount_(segmentCount), touchLine_(from, to) {}

    engine::Rect GetBounds() const override;
    IntPolygon GetVertices() const override;
    bool CheckBlockOverlapping(engine::Vec2 blockCenter, float blockSize) const override;

private:
    engine::Vec2 from_;
    engine::Vec2 to_;
    float radius_;
    int segmentCount_;
    TouchLineOverlapCheck touchLine_;
};

}  // namespace drivlo
