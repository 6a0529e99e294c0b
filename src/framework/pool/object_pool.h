#pragma once

#include <vector>

#include "framework/pool/pool_template.h"

namespace kivo {

/// The instances of one template. It never makes a new one while it has a live one to reuse.
class ObjectPool final : public engine::Component {
public:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;

    PoolTemplate objectTemplate;
    /// Inactive; the last is reused first.
    Objects pooledObjects;
    /// In the order in which they were handed out.
    Objects spawnedObjects;

    /// Adds that many inactive instances.
    void Fill(int count);
    /// A reused object is placed relative to the parent it was recycled to, a new one in world space.
    engine::SceneObject& Spawn(const SpawnPlace& place);
    void Recycle(const engine::Handle<engine::SceneObject>& object);
    void CleanUpPooled();

private:
    void OnDestroy() override;
    engine::SceneObject* TakePooled();

    bool isDestroying_ = false;

    DESCRIBE(ObjectPool, (Component))
};

}  // namespace kivo
