/*
 * Moves the instances of one template between two lists: Spawn takes from the pooled one or
 * instantiates, and Recycle brings the object back, switched off. When the pool's object is
 * destroyed, it has the manager clean up the template.
 */
#include "framework/pool/object_pool.h"

#include "framework/injection/run_instance.h"
#include "framework/pool/object_pool_manager.h"

namespace kivo {

void ObjectPool::Fill(int count) {
    const auto sleep = [](engine::SceneObject& copy) { copy.SetActive(false); };
    for (int i = 0; i < count; ++i) {
        pooledObjects.emplace_back(
            engine::Instantiate(*objectTemplate.root, {.parent = &GetTransform(), .prepare = sleep}));
    }
}

engine::SceneObject& ObjectPool::Spawn(const SpawnPlace& place) {
    engine::SceneObject* object = TakePooled();
    if (object) {
        engine::Transform& transform = object->GetTransform();
        transform.SetLocalPosition(place.position);
        transform.SetLocalRotation(place.rotation);
        transform.SetLocalScale(objectTemplate.root->GetTransform().LocalScale());
    } else {
        object = &engine::Instantiate(*objectTemplate.root,
                                      {.position = place.position, .rotation = place.rotation});
    }
    object->SetActive(true);
    object->GetTransform().SetParent(place.parent ? place.parent.Get() : &GetTransform());
    spawnedObjects.emplace_back(object);
    return *object;
}

void ObjectPool::Recycle(const engine::Handle<engine::SceneObject>& object) {
    if (!object) return;
    // Copied before the erase, because the argument may refer to an element of spawnedObjects.
    pooledObjects.push_back(object);
    std::erase(spawnedObjects, pooledObjects.back());
    // Bound before SetActive, which can recycle another object and so change what back() is.
    engine::SceneObject& recycled = *pooledObjects.back();
    recycled.SetActive(false);
    if (!isDestroying_) recycled.GetTransform().SetParent(&GetTransform());
}

void ObjectPool::CleanUpPooled() {
    for (const auto& object : pooledObjects) engine::Destroy(object);
    pooledObjects.clear();
}

void ObjectPool::OnDestroy() {
    isDestroying_ = true;
    ObjectPoolManager* manager = RunInstance<ObjectPoolManager>::Find();
    // A pool that the manager has already forgotten or replaced must not clean up its successor.
    if (manager && manager->FindPool(objectTemplate) == this) manager->CleanUpAll(objectTemplate);
}

engine::SceneObject* ObjectPool::TakePooled() {
    engine::SceneObject* object = nullptr;
    // Handles of destroyed objects are dropped on the way: with [A, dead], both are popped and A
    // is returned.
    for (; !object && !pooledObjects.empty(); pooledObjects.pop_back()) object = pooledObjects.back().Get();
    return object;
}

}  // namespace kivo
