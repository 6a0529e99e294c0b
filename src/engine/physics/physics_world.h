#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Steps the running bodies and colliders of all scenes, at the clock's fixed step.
class PhysicsWorld final : public Owner {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    PhysicsWorld();
    ~PhysicsWorld();

    Vec3 gravity{0, -9.8f, 0};

    /// The nearest collider or trigger whose object's layer has its bit set in `layerMask`.
    std::optional<RaycastHit> Raycast(const Ray& ray, std::uint32_t layerMask = kAllLayers,
                                      float maxDistance = 1e6f);

private:
    friend class Collider;
    friend class RigidBody;

    struct Workspace;

    void Add(Collider& collider) { colliders_.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(colliders_, &collider); }
    void Add(RigidBody& body);
    void Remove(RigidBody& body) { std::erase(bodies_, &body); }

    void Step();
    void Gather();
    void Interpolate();

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::unique_ptr<Workspace> workspace_;
};

/// The current run's physics.
inline PhysicsWorld& Physics() {
    return System<PhysicsWorld>();
}

}  // namespace engine
