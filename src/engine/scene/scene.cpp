/*
 * Moves the ownership of objects between scenes. objects_ owns them in no fixed order, each
 * knowing its index through slot_, while roots_ holds plain pointers. Adopt hands a tree over
 * object by object, through Release and Store.
 */
#include "engine/scene/scene.h"

namespace engine {

void Scene::MakeRoot(SceneObject& object) {
    Transform& transform = object.GetTransform();
    transform.SetParent(nullptr);
    std::erase(transform.Siblings(), &transform);
    Adopt(object);
    roots_.push_back(&transform);
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> object, Transform* parent) {
    Transform& transform = object->GetTransform();
    Store(std::move(object));
    transform.parent_ = parent;
    transform.Siblings().push_back(&transform);
    return transform.Object();
}

void Scene::Adopt(SceneObject& root) {
    if (root.scene_ == this) return;
    Store(root.scene_->Release(root));
    for (const Transform* child : root.GetTransform().Children()) Adopt(child->Object());
}

void Scene::Store(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->slot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    // The last object fills the gap, so its slot_ must follow: releasing slot 1 of 4 moves the
    // object in slot 3 to slot 1.
    objects_.back()->slot_ = object.slot_;
    std::swap(objects_[object.slot_], objects_.back());
    auto released = std::move(objects_.back());
    objects_.pop_back();
    return released;
}

}  // namespace engine
