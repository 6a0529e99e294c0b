#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What stays the same when a transform gets a new parent.
enum class Keep { World, Local };

/// An object's place: in the hierarchy, and in space. "Local" is relative to the parent, all else is world.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; exact unless a stretched parent has a turned child.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// The local origin if the transform is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from any earlier answer once this transform or an ancestor has moved.
    std::uint32_t Version() const;

    Transform* Parent() const { return parent_; }
    /// Copy the list before a walk that re-parents.
    const std::vector<Transform*>& Children() const { return children_; }
    /// Becomes the last child of `parent`, and joins its scene; null makes it a root of its own scene.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    /// The child at a path of names such as "Body/Head", or null.
    Transform* Find(std::string_view path) const;
    /// The same, but the path may start at any depth; the shallowest match wins.
    Transform* FindDescendant(std::string_view path) const;

protected:
    /// Runs after the hierarchy has changed and, for Keep::World, before the pose is restored.
    virtual void OnParentChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class World;

    std::vector<Transform*>& Siblings() const;
    void Invalidate();

    Vec3 position_;
    Quat rotation_;
    Vec3 scale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Mat4 localToWorld_;
    mutable std::uint32_t version_ = 0;
    mutable bool isStale_ = true;

    DESCRIBE(Transform, (Component), position_, rotation_, scale_)
};

}  // namespace engine
