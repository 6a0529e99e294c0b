#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

class btCollisionShape;
class btConvexShape;
class btTriangleMesh;

namespace engine {

/// A position and a rotation, without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 Apply(Vec3 local) const { return position + rotation * local; }
    Vec3 Unapply(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    Pose operator*(const Pose& local) const { return {Apply(local.position), rotation * local.rotation}; }
    Pose Inverse() const { return {Unapply({}), glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

/// Clockwise when seen from outside.
using Triangle = std::array<Vec3, 3>;

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

/// Collision geometry around its own origin, in world units.
class CollisionShape {
public:
    enum class Kind { Box, Round, Mesh };

    static CollisionShape Box(Vec3 size);
    /// Everything within `radius` of the line from -`halfAxis` to `halfAxis`: a capsule, or a sphere.
    static CollisionShape Round(float radius, Vec3 halfAxis = {});
    /// The surface of a solid, which may be concave. Needs at least one triangle.
    static CollisionShape Mesh(std::span<const Triangle> triangles);

    CollisionShape(CollisionShape&&) noexcept;
    CollisionShape& operator=(CollisionShape&&) noexcept;
    ~CollisionShape();

    Kind GetKind() const { return kind_; }
    /// Of a box, half its size; of a round shape, its half axis.
    Vec3 Extent() const { return extent_; }
    Bounds BoundsAt(const Pose& pose) const;
    std::optional<SurfaceHit> Raycast(const Pose& pose, const Ray& ray, float maxDistance) const;

    /// Not for a mesh.
    const btConvexShape& Convex() const;
    /// Only for a mesh: appends its triangles that reach into `region`.
    void FindTriangles(const Bounds& region, std::vector<Triangle>& found) const;

private:
    CollisionShape(Kind kind, Vec3 extent);

    Kind kind_;
    Vec3 extent_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine
