/*
 * Builds collision shapes from component settings and keeps them in step with their transforms.
 * Enabling adds a collider to the physics world and disabling removes it. Place does the work
 * lazily: an unchanged transform costs one comparison, and the shape is rebuilt only for a new
 * scale or after Reshape.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

std::optional<CollisionShape> SurfaceOf(const MeshData& mesh, Vec3 scale) {
    MeshData scaled;
    scaled.Append(mesh, Mat4(glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z)));
    std::vector<Triangle> triangles(scaled.indices.size() / 3);
    if (triangles.empty()) return std::nullopt;
    for (size_t i = 0; i < triangles.size() * 3; ++i)
        triangles[i / 3][i % 3] = scaled.vertices[scaled.indices[i]].position;
    return CollisionShape::Mesh(triangles);
}

}  // namespace

void Collider::Reshape() {
    shapedForScale_.reset();
    placedForVersion_.reset();
}

void Collider::OnEnable() {
    // Forces the next Place to look up the body and pose again, even if the transform has not
    // changed; the shape is kept.
    placedForVersion_.reset();
    Physics().Add(*this);
}

void Collider::OnDisable() {
    Physics().Remove(*this);
}

bool Collider::Place() {
    const Transform& transform = GetTransform();
    if (std::exchange(placedForVersion_, transform.Version()) == transform.Version())
        return shape_.has_value();

    const Vec3 scale = transform.LossyScale();
    // The scale is stored before the attempt, so a shape that could not be made is not tried again
    // at the same scale until Reshape.
    if (std::exchange(shapedForScale_, scale) != scale) {
        shape_.reset();
        LogFailureOf([&] { shape_ = MakeShape(scale); });
    }
    body_ = GetComponentInParent<RigidBody>();
    pose_ = {transform.TransformPoint(center), transform.Rotation()};
    if (shape_) bounds_ = shape_->BoundsAt(pose_);
    return shape_.has_value();
}

std::optional<CollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    // A sphere cannot stretch, so the largest scale decides.
    return CollisionShape::Round(radius * std::max({size.x, size.y, size.z}));
}

std::optional<CollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const int along = static_cast<int>(axis);
    const float scaledRadius = radius * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    Vec3 halfAxis;
    // The height includes both caps: height 2 and radius 0.5 leave a half axis of 0.5. A height
    // below the diameter gives a sphere.
    halfAxis[along] = std::max(0.0f, height * size[along] / 2 - scaledRadius);
    return CollisionShape::Round(scaledRadius, halfAxis);
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}

std::optional<CollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    // The outline wins over a set mesh, and that over the drawn one.
    if (!outline.empty()) return SurfaceOf(MakeExtrusion(outline, {.depth = depth}), scale);
    if (mesh_) return SurfaceOf(mesh_->Data(), scale);
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer && renderer->GetMesh() ? SurfaceOf(renderer->GetMesh()->Data(), scale) : std::nullopt;
}

}  // namespace engine
