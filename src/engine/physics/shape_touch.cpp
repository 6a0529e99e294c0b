/*
 * Finds where a convex shape touches another shape, and tidies touches that would make it snag.
 * FindTouches brings the other shape into the mover's space, so the mover's centre is the origin
 * throughout the helpers, and turns the results back to world space at the end. Each convex piece
 * gets its closest point from Bullet first; a flat face then adds more points, so that boxes and
 * capsules rest steadily. SmoothSeams is a separate pass over finished world-space touches, and
 * works best on those of one mover with all its neighbours, since it compares them with each
 * other.
 */
#include "engine/physics/shape_touch.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/bullet_math.h"

// Touches are worked out in the mover's own space: there a box is axis-aligned, and floats are at their
// most exact however far from the origin the level lies.

namespace engine {
namespace {

/// Normals within about two degrees of each other.
constexpr float kSameDirection = 0.9994f;

/// Room for a quadrilateral cut by the six sides of a box.
using Polygon = boost::container::static_vector<Vec3, 12>;

// Expects unit vectors. A zero vector agrees with nothing, so a touch without a face normal never
// passes for a floor.
bool Agree(Vec3 a, Vec3 b) {
    return glm::dot(a, b) > kSameDirection;
}

// The sign does not matter, and a tie goes to the lower axis: (0.1, -0.9, 0.4) gives 1.
int MainAxis(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

// The order of the corners decides which side is the front. A triangle without area yields zero,
// because normalizing it would give NaN; callers must check for that.
Vec3 NormalOf(const Triangle& triangle) {
    const Vec3 area = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    return area == Vec3{} ? area : glm::normalize(area);
}

Vec3 NearestToOrigin(const Triangle& triangle) {
    btSubSimplexClosestResult result;
    btVoronoiSimplexSolver().closestPtPointTriangle({0, 0, 0}, ToBullet(triangle[0]), ToBullet(triangle[1]),
                                                    ToBullet(triangle[2]), result);
    return FromBullet(result.m_closestPointOnSimplex);
}

/// The touch at the closest points, if they are close enough.
std::optional<ShapeTouch> ClosestTouch(const btConvexShape& mover, Vec3 moverCenter,
                                       const btConvexShape& piece, const Pose& piecePose) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(Pose{.position = moverCenter});
    input.m_transformB = ToBullet(piecePose);
    btPointCollector closest;
    // The mover goes in as A and the piece as B, so the point lies on the piece and the normal
    // leads from it towards the mover. When the two overlap, the depth solver steps in and the
    // distance is negative.
    btGjkPairDetector(&mover, &piece, &simplex, &depth).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance > kTouchDistance) return std::nullopt;
    return ShapeTouch{.normal = FromBullet(closest.m_normalOnBInWorld),
                      .points = {{FromBullet(closest.m_pointInWorld), closest.m_distance}}};
}

/// The part of `polygon` where `side` times the coordinate `axis` is at most `limit`.
Polygon Clip(const Polygon& polygon, int axis, float side, float limit) {
    // Walks the edges in order and keeps what lies inside, so the corners must form a loop. An
    // empty polygon stays empty.
    Polygon kept;
    // One edge can add two points, so the walk stops while there is still room for both.
    for (size_t i = 0; i < polygon.size() && kept.size() + 2 <= Polygon::capacity(); ++i) {
        const Vec3 from = polygon[i];
        const Vec3 to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = side * from[axis] - limit;
        const float toBeyond = side * to[axis] - limit;
        if (fromBeyond <= 0) kept.push_back(from);
        // Strictly opposite signs only: a corner exactly on the limit was kept above and must not
        // be added twice. With a limit of 1, an edge from 0.5 to 2 has -0.5 and 1 beyond, so it is
        // cut at a third of its length, where the coordinate is 1.
        if (fromBeyond * toBeyond < 0)
            kept.push_back(glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

/// A box would rock on a single point, so it gets the whole patch of `face` that it covers.
void AddBoxPatch(Vec3 half, Polygon face, ShapeTouch& touch) {
    // The axis of the box whose side faces the piece.
    const int sole = MainAxis(touch.normal);
    Vec3 reach = half;
    // A face that is touching but still slightly apart lies outside the box itself, and would be
    // clipped away without this.
    reach[sole] += kTouchDistance;

    // For a triangle this is the point nearest to the box's centre; for the face of a box, the
    // centre dropped onto its plane, which may lie outside the face.
    const Vec3 middle = face.size() == 3 ? NearestToOrigin({face[0], face[1], face[2]})
                                         : touch.faceNormal * glm::dot(touch.faceNormal, face[0]);
    // Each of the six cuts adds at most one corner to a convex face, so four become ten at most.
    // With the middle and the closest point that makes twelve, within the sixteen a touch can
    // hold.
    for (int axis = 0; axis < 3; ++axis) face = Clip(Clip(face, axis, 1, reach[axis]), axis, -1, reach[axis]);
    // The corners alone would not tell a listener that the box has run into something head on.
    const bool coversMiddle = glm::clamp(middle, -reach, reach) == middle;
    if (coversMiddle && face.size() < Polygon::capacity()) face.push_back(middle);

    // The main axis holds at least 0.57 of a unit normal, so dividing by it is harmless.
    const float slant = touch.normal[sole];
    const float deepest = touch.points.front().gap;
    for (const Vec3& point : face) {
        // Measures from the point to the box's side along the normal, not along the axis. With
        // half a height of 0.5, a normal straight up and a point at -0.51, the gap is 0.01; at a
        // slant of 0.8 it would be 0.0125.
        const float gap = (-glm::sign(slant) * point[sole] - half[sole]) / std::abs(slant);
        // Never deeper than the closest point, which has to remain the first and deepest.
        touch.points.push_back({point, std::max(gap, deepest)});
    }
}

/// Likewise a lying capsule rests on both its ends.
void AddCapsuleEnds(const CollisionShape& capsule, const btConvexShape& piece, const Pose& piecePose,
                    ShapeTouch& touch) {
    const btSphereShape end(capsule.Convex().getMargin());
    for (const Vec3& center : {capsule.Extent(), -capsule.Extent()}) {
        const auto endTouch = ClosestTouch(end, center, piece, piecePose);
        // An end that hangs over an edge, or meets the piece from another direction, does not
        // support the capsule here.
        if (endTouch && Agree(endTouch->normal, touch.normal))
            touch.points.push_back(endTouch->points.front());
    }
}

/// Completes a touch with a flat `face` of the piece.
void RestOnFace(const CollisionShape& mover, const btConvexShape& piece, const Pose& piecePose,
                const Polygon& face, ShapeTouch& touch) {
    // Must come before the points are added, since their gaps depend on the normal. Snapping
    // removes the small error of the search, which would otherwise tilt the push on flat ground.
    if (Agree(touch.normal, touch.faceNormal)) touch.normal = touch.faceNormal;
    if (mover.GetKind() == CollisionShape::Kind::Box) {
        AddBoxPatch(mover.Extent(), face, touch);
    } else if (mover.Extent() != Vec3{}) {
        AddCapsuleEnds(mover, piece, piecePose, touch);
    }
}

void TouchConvex(const CollisionShape& mover, const CollisionShape& other, const Pose& otherPose,
                 std::vector<ShapeTouch>& touches) {
    auto touch = ClosestTouch(mover.Convex(), {}, other.Convex(), otherPose);
    if (!touch) return;
    if (other.GetKind() == CollisionShape::Kind::Box) {
        // Into the box's own space, where its faces lie along the axes.
        const Vec3 outward = glm::conjugate(otherPose.rotation) * touch->normal;
        const int axis = MainAxis(outward);
        Vec3 facing;
        facing[axis] = glm::sign(outward[axis]);
        touch->faceNormal = otherPose.rotation * facing;

        Polygon face;
        // Goes round the face in a loop, as Clip needs.
        for (const Vec2& around : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            Vec3 corner = facing;
            corner[(axis + 1) % 3] = around.x;
            corner[(axis + 2) % 3] = around.y;
            face.push_back(otherPose.Apply(corner * other.Extent()));
            touch->corners.push_back(face.back());
            // The opposite corner through the centre. Four of each make up all eight.
            touch->corners.push_back(otherPose.Apply(-corner * other.Extent()));
        }
        RestOnFace(mover, other.Convex(), otherPose, face, *touch);
    }
    touches.push_back(*touch);
}

/// For a shape whose centre has sunk into a solid: the way out through `triangle`.
std::optional<ShapeTouch> Resurface(const CollisionShape& mover, const Triangle& triangle) {
    const Vec3 normal = NormalOf(triangle);
    const Vec3 exit = NearestToOrigin(triangle);
    // How far the shape extends from its centre against the normal, as a positive length.
    const float reach =
        -glm::dot(normal, FromBullet(mover.Convex().localGetSupportingVertex(ToBullet(-normal))));
    const bool isStraightAbove = glm::dot(exit, normal) >= kSameDirection * glm::length(exit);
    // The centre must lie under the triangle itself, not beside it, and no deeper than the shape
    // reaches.
    if (!isStraightAbove || glm::length(exit) > reach) return std::nullopt;
    // The whole shape has to come out: with a reach of 0.5 and the surface 0.1 above the centre,
    // the gap is -0.6.
    return ShapeTouch{.normal = normal, .points = {{exit, -reach - glm::length(exit)}}};
}

void TouchMesh(const CollisionShape& mover, const CollisionShape& mesh, const Pose& meshPose,
               std::vector<ShapeTouch>& touches) {
    // The search runs in the mesh's space, so the mover's bounds are taken there.
    const Bounds region = mover.BoundsAt(meshPose.Inverse());
    std::vector<Triangle> triangles;
    mesh.FindTriangles({region.min - kTouchDistance, region.max + kTouchDistance}, triangles);

    const size_t before = touches.size();
    std::optional<ShapeTouch> wayOut;
    for (Triangle& triangle : triangles) {
        for (Vec3& corner : triangle) corner = meshPose.Apply(corner);
        const Vec3 normal = NormalOf(triangle);
        if (normal == Vec3{}) continue;
        // The centre is behind this face. A normal contact would push the wrong way, so the
        // triangle is only considered as a way out.
        if (glm::dot(normal, triangle[0]) > 0) {
            const auto way = Resurface(mover, triangle);
            // Gaps are negative here, so the greatest is the shortest way out: -0.6 beats -0.9.
            if (way && (!wayOut || way->points.front().gap > wayOut->points.front().gap)) wayOut = way;
            continue;
        }

        btTriangleShape piece(ToBullet(triangle[0]), ToBullet(triangle[1]), ToBullet(triangle[2]));
        // Bullet would otherwise pad the triangle and report gaps that are too small.
        piece.setMargin(0);
        auto touch = ClosestTouch(mover.Convex(), {}, piece, {});
        if (!touch) continue;
        touch->corners.assign(triangle.begin(), triangle.end());
        touch->faceNormal = normal;
        RestOnFace(mover, piece, {}, Polygon(triangle.begin(), triangle.end()), *touch);
        touches.push_back(*touch);
    }
    // Any face touched from the front already pushes the right way, so the way out is a last
    // resort for this mesh.
    if (wayOut && touches.size() == before) touches.push_back(*wayOut);
}

bool IsBelow(Vec3 point, const ShapeTouch& surface) {
    return glm::dot(point - surface.points.front().position, surface.normal) <= kTouchDistance;
}

bool LiesBelow(const ShapeTouch& piece, const ShapeTouch& surface) {
    // Without corners the test below would hold for nothing at all, and the piece would count as
    // buried.
    return !piece.corners.empty() &&
           std::ranges::all_of(piece.corners, [&](Vec3 corner) { return IsBelow(corner, surface); });
}

}  // namespace

void FindTouches(const PlacedShape& mover, const PlacedShape& other, std::vector<ShapeTouch>& touches) {
    const size_t first = touches.size();
    const Pose otherPose{mover.pose.Unapply(other.pose.position),
                         glm::conjugate(mover.pose.rotation) * other.pose.rotation};
    if (other.shape.GetKind() == CollisionShape::Kind::Mesh) {
        TouchMesh(mover.shape, other.shape, otherPose, touches);
    } else {
        TouchConvex(mover.shape, other.shape, otherPose, touches);
    }

    // Earlier entries are in world space already and must not be turned again.
    for (ShapeTouch& touch : std::span(touches).subspan(first)) {
        touch.normal = mover.pose.rotation * touch.normal;
        touch.faceNormal = mover.pose.rotation * touch.faceNormal;
        for (ShapeTouch::Point& point : touch.points) point.position = mover.pose.Apply(point.position);
        for (Vec3& corner : touch.corners) corner = mover.pose.Apply(corner);
    }
}

void SmoothSeams(std::span<ShapeTouch> touches) {
    for (const ShapeTouch& floor : touches) {
        // Only a face met squarely tells where the ground is; a touch on an edge does not.
        if (floor.isBuried || !Agree(floor.normal, floor.faceNormal)) continue;
        for (ShapeTouch& next : touches) {
            // This also skips the floor itself, whose normal agrees with its own.
            if (next.isBuried || next.corners.empty() || Agree(next.normal, floor.normal)) continue;
            if (LiesBelow(next, floor)) {
                // Two faces that each lie below the other form a ridge, and both are real.
                if (LiesBelow(floor, next)) continue;
                // Takes effect at once: a buried piece no longer serves as a floor later in the
                // loop. With two level tiles, the sideways touch on the second one's edge ends
                // here.
                next.isBuried = true;
                next.normal = floor.normal;
            } else if (IsBelow(next.points.front().position, floor)) {
                // A ramp that rises out of the floor: its face is real, its lower edge is not.
                next.normal = next.faceNormal;
            }
        }
    }
}

}  // namespace engine
