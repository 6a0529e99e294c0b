/*
 * Forwards free functions to the current ObjectPoolManager, so that code without an injected
 * manager can create pools, spawn, recycle, count and clean up. Nothing is stored here. A manager
 * must have been made before the first call, as each one goes through Instance().
 */
#pragma once

#include <utility>

#include "framework/pool/object_pool_manager.h"

// The operations of ObjectPoolManager::Instance(), for code that is not injected.

namespace kivo {

inline ObjectPool* CreatePool(const PoolTemplate& original, int initialPoolSize = 0,
                              const engine::Handle<engine::SceneObject>& root = nullptr) {
    return ObjectPoolManager::Instance().CreatePool(original, initialPoolSize, root);
}

inline engine::Handle<engine::SceneObject> Spawn(const PoolTemplate& original, const SpawnPlace& place = {}) {
    return ObjectPoolManager::Instance().Spawn(original, place);
}

// Gives the component T of the spawned object, and an empty handle if there is no template.
template <class T>
engine::Handle<T> Spawn(const PoolTemplate& original, const SpawnPlace& place = {}) {
    return ObjectPoolManager::Instance().Spawn<T>(original, place);
}

inline void Recycle(const engine::Handle<engine::SceneObject>& object) {
    ObjectPoolManager::Instance().Recycle(object);
}

// Recycles the whole object that the component sits on.
inline void Recycle(const engine::Component& component) {
    ObjectPoolManager::Instance().Recycle(component);
}

inline void RecycleAll(const PoolTemplate& original) {
    ObjectPoolManager::Instance().RecycleAll(original);
}

inline int CountPooled(const PoolTemplate& original) {
    return ObjectPoolManager::Instance().CountPooled(original);
}

inline int CountSpawned(const PoolTemplate& original) {
    return ObjectPoolManager::Instance().CountSpawned(original);
}

// The list is taken by value, so use the result: move a buffer in and assign it back. With 2
// entries in it and 3 objects pooled, appending gives 5, otherwise 3.
template <class T = engine::SceneObject>
std::vector<engine::Handle<T>> GetPooled(const PoolTemplate& original,
                                         std::vector<engine::Handle<T>> list = {}, bool appendList = false) {
    return ObjectPoolManager::Instance().GetPooled<T>(original, std::move(list), appendList);
}

template <class T = engine::SceneObject>
std::vector<engine::Handle<T>> GetSpawned(const PoolTemplate& original,
                                          std::vector<engine::Handle<T>> list = {}, bool appendList = false) {
    return ObjectPoolManager::Instance().GetSpawned<T>(original, std::move(list), appendList);
}

inline void CleanUpPooled(const PoolTemplate& original) {
    ObjectPoolManager::Instance().CleanUpPooled(original);
}

inline void CleaUpAll(const PoolTemplate& original) {
    ObjectPoolManager::Instance().CleanUpAll(original);
}

// Unlike CleaUpAll, this starts by destroying the pool's own object.
inline void DestroyPool(const PoolTemplate& original) {
    ObjectPoolManager::Instance().DestroyPool(original);
}

}  // namespace kivo
