#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/pool/object_pool.h"

namespace kivo {

class IGameAssets;

/// Keeps inactive copies of templates for reuse. A pool lives as long as its root, which by default is an
/// object of the scene that first needed one.
class ObjectPoolManager final : public engine::Owner {
public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    explicit ObjectPoolManager(IGameAssets& gameAssets);
    /// The manager made last. Throws when there is none.
    static ObjectPoolManager& Instance();

    /// An existing pool is returned as it is. Null for no template.
    ObjectPool* CreatePool(const PoolTemplate& original, int initialPoolSize = 0,
                           const ObjectHandle& root = nullptr);
    engine::Task<engine::Handle<ObjectPool>> CreatePool(std::string key, int initialPoolSize = 0,
                                                        ObjectHandle root = nullptr);
    ObjectPool* FindPool(const PoolTemplate& original) const;

    /// Empty for no template.
    ObjectHandle Spawn(const PoolTemplate& original, const SpawnPlace& place = {});
    engine::Task<ObjectHandle> Spawn(std::string key, SpawnPlace place = {});
    template <class T>
    engine::Handle<T> Spawn(const PoolTemplate& original, const SpawnPlace& place = {}) {
        const ObjectHandle object = Spawn(original, place);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    engine::Task<engine::Handle<T>> Spawn(std::string key, SpawnPlace place = {}) {
        co_return (co_await Spawn(std::move(key), place))->template GetComponent<T>();
    }

    /// Throws for a live object that is not out of a pool; a destroyed one is passed over.
    void Recycle(ObjectHandle object, const engine::Handle<engine::Transform>& parent = nullptr);
    void Recycle(const engine::Component& component) { Recycle(component.Object()); }
    /// After that many seconds of game time.
    engine::Task<> Recycle(ObjectHandle object, double delay);
    void RecycleAll(const PoolTemplate& original);
    void RecycleAll();
    bool IsSpawned(const ObjectHandle& object) const;

    int CountPooled(const PoolTemplate& original) const;
    int CountSpawned(const PoolTemplate& original) const;
    int CountAllPooled() const;

    /// The objects, or their components T, after whatever `list` already holds if `appendList`.
    template <class T = engine::SceneObject>
    std::vector<engine::Handle<T>> GetPooled(const PoolTemplate& original,
                                             std::vector<engine::Handle<T>> list = {},
                                             bool appendList = false) const {
        return List<T>(original, &ObjectPool::pooledObjects, std::move(list), appendList);
    }
    template <class T = engine::SceneObject>
    std::vector<engine::Handle<T>> GetSpawned(const PoolTemplate& original,
                                              std::vector<engine::Handle<T>> list = {},
                                              bool appendList = false) const {
        return List<T>(original, &ObjectPool::spawnedObjects, std::move(list), appendList);
    }

    /// Destroys the pooled objects and leaves the spawned ones.
    void CleanUpPooled(const PoolTemplate& original);
    /// Destroys every instance, releases the keys the template was loaded by, and forgets the pool.
    void CleanUpAll(PoolTemplate original);
    void DestroyPool(const PoolTemplate& original);

private:
    using TemplateId = engine::Handle<const engine::SceneObject>;

    /// Kept while the object is pooled too, so that reuse allocates nothing.
    struct Origin {
        engine::Handle<ObjectPool> pool;
        bool isSpawned = false;
        engine::Lifetime::Watch forgetWhenDestroyed;
    };

    template <class T>
    std::vector<engine::Handle<T>> List(const PoolTemplate& original,
                                        ObjectPool::Objects ObjectPool::* objects,
                                        std::vector<engine::Handle<T>> list, bool appendList) const {
        if (!appendList) list.clear();
        const ObjectPool* pool = FindPool(original);
        if (!pool) return list;
        for (const ObjectHandle& object : pool->*objects) {
            if constexpr (std::same_as<T, engine::SceneObject>) {
                list.push_back(object);
            } else {
                list.emplace_back(object ? object->GetComponent<T>() : nullptr);
            }
        }
        return list;
    }

    engine::Task<PoolTemplate> LoadTemplate(std::string key);
    void Forget(const ObjectHandle& destroyed);

    IGameAssets& gameAssets_;
    engine::OrderedMap<TemplateId, engine::Handle<ObjectPool>> templateToObjectPool_;
    std::unordered_map<ObjectHandle, Origin> spawnedObjToObjectPool_;
    engine::OrderedMap<std::string, TemplateId> cachedLoadedTemplate_;
    ObjectHandle defaultRoot_;

    DESCRIBE(ObjectPoolManager, ())
};

}  // namespace kivo
