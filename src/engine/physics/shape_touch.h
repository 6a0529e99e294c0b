#pragma once

#include <span>
#include <vector>

#include <boost/container/static_vector.hpp>

#include "engine/physics/collision_shape.h"

namespace engine {

/// Shapes no further apart than this are touching. Without the allowance a resting body would flicker in
/// and out of contact.
inline constexpr float kTouchDistance = 0.02f;

/// A convex shape touching one convex piece of another: a box, a round shape, or one triangle of a mesh.
struct ShapeTouch {
    struct Point {
        /// On the piece's surface, in world space.
        Vec3 position;
        /// Along the normal; negative when overlapping.
        float gap = 0;
    };

    /// The direction that frees the shape from the piece.
    Vec3 normal;
    /// The first is the deepest.
    boost::container::static_vector<Point, 16> points;

    /// The piece's corners, and the normal of its face that is touched. A round piece has neither.
    boost::container::static_vector<Vec3, 8> corners;
    Vec3 faceNormal;
    /// The piece lies buried under a neighbour's surface and must not push.
    bool isBuried = false;
};

struct PlacedShape {
    const CollisionShape& shape;
    Pose pose;
};

/// Appends every touch of the convex `mover` with `other`.
void FindTouches(const PlacedShape& mover, const PlacedShape& other, std::vector<ShapeTouch>& touches);

/// Takes the snags out of one shape's touches. Where two pieces of ground meet, a shape that slides over the
/// first would catch on the edge of the second, although nothing sticks out.
void SmoothSeams(std::span<ShapeTouch> touches);

}  // namespace engine
