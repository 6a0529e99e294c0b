/*
 * Wraps Bullet's shapes as three kinds: boxes, round shapes and triangle meshes. The factories
 * build them at their final size, so a pose adds only position and rotation. Bounds and ray casts
 * work for every kind, while Convex suits boxes and round shapes, and FindTriangles suits meshes
 * alone.
 */
#include "engine/physics/collision_shape.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// A box's edges are rounded by this much, which keeps shallow overlaps on the cheap and exact path.
constexpr float kBoxEdgeRadius = 0.04f;

class TriangleCollector final : public btTriangleCallback {
public:
    explicit TriangleCollector(std::vector<Triangle>& found) : found_(found) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // Copies the corners, since Bullet lends the array only for the duration of the call.
        found_.push_back({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

private:
    std::vector<Triangle>& found_;
};

}  // namespace

CollisionShape::CollisionShape(Kind kind, Vec3 extent) : kind_(kind), extent_(extent) {}
CollisionShape::CollisionShape(CollisionShape&&) noexcept = default;
CollisionShape::~CollisionShape() = default;

CollisionShape& CollisionShape::operator=(CollisionShape&& other) noexcept {
    // A mesh shape refers to its triangles, so the old shape goes before them.
    shape_ = std::move(other.shape_);
    triangles_ = std::move(other.triangles_);
    kind_ = other.kind_;
    extent_ = other.extent_;
    return *this;
}

CollisionShape CollisionShape::Box(Vec3 size) {
    CollisionShape box(Kind::Box, glm::abs(size) / 2.0f);
    const Vec3 half = box.extent_;
    box.shape_ = std::make_unique<btBoxShape>(ToBullet(half));
    // Thin boxes get a smaller radius, at most half of their smallest half extent: a side of 0.1
    // gives 0.025 instead of 0.04.
    box.shape_->setMargin(std::min({kBoxEdgeRadius, half.x / 2, half.y / 2, half.z / 2}));
    return box;
}

CollisionShape CollisionShape::Round(float radius, Vec3 halfAxis) {
    CollisionShape round(Kind::Round, halfAxis);
    auto axis = std::make_unique<btConvexHullShape>();
    // The hull is just a line between two points, and the margin gives it thickness. A zero half
    // axis makes a sphere, any other a capsule.
    axis->setMargin(radius);
    axis->addPoint(ToBullet(halfAxis));
    axis->addPoint(ToBullet(-halfAxis));
    round.shape_ = std::move(axis);
    return round;
}

CollisionShape CollisionShape::Mesh(std::span<const Triangle> triangles) {
    CollisionShape mesh(Kind::Mesh, {});
    mesh.triangles_ = std::make_unique<btTriangleMesh>();
    for (const auto& [a, b, c] : triangles)
        mesh.triangles_->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    // Bullet keeps this pointer. The triangles live on the heap, so moving the CollisionShape does
    // not change their address.
    mesh.shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh.triangles_.get(), true);
    return mesh;
}

Bounds CollisionShape::BoundsAt(const Pose& pose) const {
    if (kind_ == Kind::Round) {
        // The rotated half axis plus the radius gives exact bounds: an upright half axis of 0.5
        // with radius 0.5 reaches 1 up and 0.5 sideways.
        const Vec3 reach = glm::abs(pose.rotation * extent_) + shape_->getMargin();
        return {pose.position - reach, pose.position + reach};
    }
    btVector3 min;
    btVector3 max;
    shape_->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<SurfaceHit> CollisionShape::Raycast(const Pose& pose, const Ray& ray, float maxDistance) const {
    // Bullet's answer is a fraction of the ray, so the ray is cut down to the part that can hit.
    const Bounds bounds = BoundsAt(pose);
    // A sphere around the bounds, with 1 to spare. The ray's direction must have length 1 for the
    // distances below to hold.
    const float radius = glm::length(bounds.Size()) / 2 + 1;
    const float middle = glm::dot(bounds.Center() - ray.origin, ray.direction);
    const float near = std::max(0.0f, middle - radius);
    const float far = std::min(maxDistance, middle + radius);
    // Gives up if the stretch is behind the origin or beyond the limit, or if the ray's closest
    // point to the centre lies outside the sphere.
    if (near >= far || glm::distance(ray.At(middle), bounds.Center()) > radius) return std::nullopt;

    const btTransform from = ToBullet(Pose{.position = ray.At(near)});
    const btTransform to = ToBullet(Pose{.position = ray.At(far)});
    btCollisionObject object;
    object.setCollisionShape(shape_.get());
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(from, to, &object, shape_.get(), ToBullet(pose), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction counts within the shortened ray: with near 14 and far 26, a fraction of 0.25 is
    // a distance of 17.
    return SurfaceHit{std::lerp(near, far, result.m_closestHitFraction), FromBullet(result.m_hitNormalWorld)};
}

const btConvexShape& CollisionShape::Convex() const {
    // The cast is unchecked, so calling this on a mesh is undefined behaviour.
    return static_cast<const btConvexShape&>(*shape_);
}

void CollisionShape::FindTriangles(const Bounds& region, std::vector<Triangle>& found) const {
    TriangleCollector collector(found);
    // The region is in the shape's own space. Results are added to what `found` already holds, and
    // may include triangles that only come close to the region.
    static_cast<const btConcaveShape&>(*shape_).processAllTriangles(&collector, ToBullet(region.min),
                                                                    ToBullet(region.max));
}

}  // namespace engine
