#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Mesh;
class RigidBody;

/// Makes its object solid, or a trigger. It is part of the nearest rigid body at or above it, and without one
/// it is immovable to bodies. Either way it goes wherever its transform is put.
class Collider : public Component {
public:
    /// Reports what enters it, and stops nothing.
    bool isTrigger = false;
    /// The default material when empty.
    Asset<PhysicsMaterial> material;
    /// In the object's space, as are the sizes of the shapes.
    Vec3 center;

    /// Call after changing the centre or a size of a collider that is running.
    void Reshape();

protected:
    /// None for a collider that has no geometry yet.
    virtual std::optional<CollisionShape> MakeShape(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Catches up with the transform. False if there is nothing to collide with.
    bool Place();

    std::optional<CollisionShape> shape_;
    std::optional<Vec3> shapedForScale_;
    std::optional<std::uint32_t> placedForVersion_;
    Pose pose_;
    Bounds bounds_;
    Handle<RigidBody> body_;

    DESCRIBE(Collider, (Component), isTrigger, material, center)
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

private:
    std::optional<CollisionShape> MakeShape(Vec3 scale) const override {
        return CollisionShape::Box(size * scale);
    }

    DESCRIBE(BoxCollider, (Collider), size)
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    std::optional<CollisionShape> MakeShape(Vec3 scale) const override;

    DESCRIBE(SphereCollider, (Collider), radius)
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };
    DESCRIBE_NESTED_ENUM(Axis, X, Y, Z)

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;

private:
    std::optional<CollisionShape> MakeShape(Vec3 scale) const override;

    DESCRIBE(CapsuleCollider, (Collider), radius, height, axis)
};

/// The surface of a solid of any form, for ground and obstacles; it cannot carry a body. It is the extruded
/// `outline` if there is one, and else the mesh that was set or that its object draws.
class MeshCollider final : public Collider {
public:
    /// In the XY plane; the solid spans z from -depth / 2 to depth / 2.
    std::vector<Vec2> outline;
    float depth = 1;

    /// Its faces must point outwards.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

private:
    std::optional<CollisionShape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const Mesh> mesh_;

    DESCRIBE(MeshCollider, (Collider), outline, depth)
};

}  // namespace engine
