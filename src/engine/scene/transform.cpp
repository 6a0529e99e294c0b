/*
 * Keeps each object's pose relative to its parent and derives the world pose from it on demand. A
 * setter stores the local value and marks the transform and its descendants stale; the next read
 * of the matrix rebuilds it, ancestors first. World setters convert into the parent's space and go
 * through the local ones. Sibling order lies in the parent's list, or in the scene's for a root.
 */
#include <algorithm>

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    // SetRotation relies on unit length, as it uses the conjugate for the inverse.
    rotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (!isStale_) return localToWorld_;
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    isStale_ = false;
    ++version_;
    return localToWorld_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(LocalToWorld());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

std::uint32_t Transform::Version() const {
    // Refreshes first, so that a pending move is counted. Two moves between two calls raise the
    // number by one, not two.
    LocalToWorld();
    return version_;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentError("{} cannot become a child of itself", Object().name);
    }
    // The world pose has to be read while the old parent is still in place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();

    // Siblings() follows parent_, so this erases from the old list and the push below adds to the
    // new one.
    std::erase(Siblings(), this);
    parent_ = parent;
    if (parent) parent->Object().GetScene().Adopt(Object());
    Siblings().push_back(this);
    Invalidate();
    OnParentChanged();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->LossyScale() : Vec3(1);
        // With an inherited scale of 2 and a world scale of 6 the local scale becomes 3. If an
        // inherited axis is 0 there is nothing to divide by, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    Object().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The transform is already out of the list, so the clamp allows the end: of 4 siblings 3
    // remain, and an index of 9 becomes 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->Object().name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // On failure the loop goes on, as a later sibling may have the same name and hold the rest
        // of the path.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view path) const {
    std::vector<const Transform*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Transform& start = *queue[next];
        if (Transform* found = start.Find(path)) return found;
        queue.insert(queue.end(), start.children_.begin(), start.children_.end());
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : Object().GetScene().roots_;
}

void Transform::Invalidate() {
    // A stale transform has no fresh descendant: refreshing one refreshes its ancestors.
    if (std::exchange(isStale_, true)) return;
    for (Transform* child : children_) child->Invalidate();
}

}  // namespace engine
