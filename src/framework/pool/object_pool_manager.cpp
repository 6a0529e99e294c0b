/*
 * Finds or creates one pool for each template root and remembers which pool every spawned object
 * came from. Spawn creates the pool on demand and records the origin; Recycle checks that record
 * and hands the object back to its pool. Calls by key load the template first and note the key, so
 * that CleanUpAll can release it. A watch on each object's lifetime removes its record when the
 * object is destroyed.
 */
#include "framework/pool/object_pool_manager.h"

#include "framework/assets/game_assets.h"
#include "framework/injection/run_instance.h"
#include "framework/scene/scene_extensions.h"

namespace kivo {

ObjectPoolManager::ObjectPoolManager(IGameAssets& gameAssets) : gameAssets_(gameAssets) {
    RunInstance<ObjectPoolManager>::Set(*this);
}

ObjectPoolManager& ObjectPoolManager::Instance() {
    return RunInstance<ObjectPoolManager>::Get();
}

ObjectPool* ObjectPoolManager::CreatePool(const PoolTemplate& original, int initialPoolSize,
                                          const ObjectHandle& root) {
    if (!original) return nullptr;
    if (ObjectPool* existing = FindPool(original)) return existing;

    // Checked on each creation, since the default root may have been destroyed along with its
    // scene.
    if (!root && !defaultRoot_) defaultRoot_ = engine::CreateObject("ObjectPoolManager");
    engine::Transform& parent = (root ? root : defaultRoot_)->GetTransform();
    auto& pool = engine::CreateObject("[Pool] " + original.root->name, &parent).AddComponent<ObjectPool>();
    templateToObjectPool_[original.root] = pool;
    // Must be set before Fill, which instantiates objectTemplate.root.
    pool.objectTemplate = original;
    pool.Fill(initialPoolSize);
    return &pool;
}

// The parameters are taken by value because the coroutine outlives the call that started it while
// it waits for the load.
engine::Task<engine::Handle<ObjectPool>> ObjectPoolManager::CreatePool(std::string key, int initialPoolSize,
                                                                       ObjectHandle root) {
    co_return CreatePool(co_await LoadTemplate(std::move(key)), initialPoolSize, root);
}

// The root is the key, so an asset, an object and a component with the same root share one pool.
// Null also when the pool itself is gone.
ObjectPool* ObjectPoolManager::FindPool(const PoolTemplate& original) const {
    const auto found = templateToObjectPool_.find(original.root);
    return found == templateToObjectPool_.end() ? nullptr : found->second.Get();
}

ObjectPoolManager::ObjectHandle ObjectPoolManager::Spawn(const PoolTemplate& original,
                                                         const SpawnPlace& place) {
    // The size 1 counts only for a new pool: the first call fills one instance and takes it at
    // once, leaving 0 pooled and 1 spawned. A second call finds none pooled and instantiates.
    ObjectPool* pool = CreatePool(original, 1);
    if (!pool) return nullptr;
    ObjectHandle object = pool->Spawn(place);
    const auto [entry, isNew] = spawnedObjToObjectPool_.try_emplace(object);
    entry->second.pool = pool;
    entry->second.isSpawned = true;
    // A reused object still has its record, and with it the watch from its first spawn, so a
    // second one is not added.
    if (isNew)
        entry->second.forgetWhenDestroyed = object.GetLifetime().OnEnd([this, object] { Forget(object); });
    return object;
}

engine::Task<ObjectPoolManager::ObjectHandle> ObjectPoolManager::Spawn(std::string key, SpawnPlace place) {
    co_return Spawn(co_await LoadTemplate(std::move(key)), place);
}

void ObjectPoolManager::Recycle(ObjectHandle object, const engine::Handle<engine::Transform>& parent) {
    if (!object) return;
    if (!IsSpawned(object)) {
        throw engine::InvalidOperationError("Can't recycle object {}, maybe you already recycled it!",
                                            Path(*object));
    }
    Origin& origin = spawnedObjToObjectPool_.at(object);
    // Cleared before the pool switches the object off, so that code run by the switch already sees
    // it as recycled.
    origin.isSpawned = false;
    origin.pool->Recycle(object);
    // Comes last, as the pool has just moved the object under itself.
    if (parent) object->GetTransform().SetParent(parent.Get());
}

// An object destroyed during the delay is passed over; one that is back in its pool by then makes
// this throw.
engine::Task<> ObjectPoolManager::Recycle(ObjectHandle object, double delay) {
    co_await engine::Delay(delay);
    Recycle(object);
}

void ObjectPoolManager::RecycleAll(const PoolTemplate& original) {
    // GetSpawned returns a copy, so the pool can change its own list during the loop.
    for (const ObjectHandle& object : GetSpawned(original)) {
        // Switching one object off may recycle another.
        if (IsSpawned(object)) Recycle(object);
    }
}

void ObjectPoolManager::RecycleAll() {
    // Collected first, because recycling can run code that adds or removes pools while the map
    // would be walked.
    std::vector<PoolTemplate> originals;
    for (const auto& [id, pool] : templateToObjectPool_) originals.push_back(pool->objectTemplate);
    for (const PoolTemplate& original : originals) RecycleAll(original);
}

bool ObjectPoolManager::IsSpawned(const ObjectHandle& object) const {
    const auto found = spawnedObjToObjectPool_.find(object);
    // A record alone is not enough, since it stays while the object is pooled.
    return found != spawnedObjToObjectPool_.end() && found->second.isSpawned;
}

int ObjectPoolManager::CountPooled(const PoolTemplate& original) const {
    const ObjectPool* pool = FindPool(original);
    return pool ? static_cast<int>(pool->pooledObjects.size()) : 0;
}

int ObjectPoolManager::CountSpawned(const PoolTemplate& original) const {
    const ObjectPool* pool = FindPool(original);
    return pool ? static_cast<int>(pool->spawnedObjects.size()) : 0;
}

int ObjectPoolManager::CountAllPooled() const {
    int count = 0;
    for (const auto& [id, pool] : templateToObjectPool_)
        count += static_cast<int>(pool->pooledObjects.size());
    return count;
}

void ObjectPoolManager::CleanUpPooled(const PoolTemplate& original) {
    if (ObjectPool* pool = FindPool(original)) pool->CleanUpPooled();
}

// By value, because ObjectPool::OnDestroy passes its own field, and so that the asset, if there is
// one, stays loaded while its keys are released.
void ObjectPoolManager::CleanUpAll(PoolTemplate original) {
    // Recycling first moves the spawned objects to the pooled list, so the next call destroys them
    // too: 2 spawned and 3 pooled make 5.
    RecycleAll(original);
    CleanUpPooled(original);
    // Gathered first, as erasing while walking the map would disturb the loop. Several keys may
    // lead to the same root.
    std::vector<std::string> keys;
    for (const auto& [key, id] : cachedLoadedTemplate_) {
        if (id == original.root) keys.push_back(key);
    }
    for (const std::string& key : keys) {
        gameAssets_.ReleaseAsset(key);
        cachedLoadedTemplate_.erase(key);
    }
    templateToObjectPool_.erase(original.root);
}

void ObjectPoolManager::DestroyPool(const PoolTemplate& original) {
    // The rest follows from ObjectPool::OnDestroy, which calls CleanUpAll.
    if (const ObjectPool* pool = FindPool(original)) engine::Destroy(pool->Object());
}

engine::Task<PoolTemplate> ObjectPoolManager::LoadTemplate(std::string key) {
    const PoolTemplate original = co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(key, false);
    // Serves the release in CleanUpAll; it does not spare later calls the load.
    cachedLoadedTemplate_.try_emplace(key, original.root);
    co_return original;
}

void ObjectPoolManager::Forget(const ObjectHandle& destroyed) {
    // Extracted rather than erased, so that the record and its watch last until the pool's list is
    // updated. The record must exist: it is removed nowhere else.
    const auto entry = spawnedObjToObjectPool_.extract(destroyed);
    if (ObjectPool* pool = entry.mapped().pool.Get()) std::erase(pool->spawnedObjects, destroyed);
}

}  // namespace kivo
