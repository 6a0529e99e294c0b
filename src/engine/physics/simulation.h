#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact_solver.h"
#include "engine/physics/physics_material.h"

namespace engine {

struct SimulatedBody {
    Motion motion;
    Vec3 gravity;
    /// The fractions of its speeds that it loses per second.
    float drag = 0;
    float angularDrag = 0;
    bool isKinematic = false;
};

struct SimulatedCollider {
    const CollisionShape* shape = nullptr;
    /// In world space. Those of a collider on a body follow the body.
    Pose pose;
    Bounds bounds;
    SimulatedBody* body = nullptr;
    PhysicsMaterial material;
    bool isTrigger = false;
};

/// Two colliders, by index, that touched during a step. The first is on a body.
struct Encounter {
    size_t mover = 0;
    size_t other = 0;
    /// As last seen, and empty where a trigger is involved.
    std::vector<ShapeTouch> touches;
};

/// Moves bodies through a world of colliders; it knows nothing of scenes.
///
/// Bullet finds the distances and solves the contacts, but the step is our own: Bullet's keeps contact points
/// from one step to the next, which go stale when a body's colliders move within it, and it has no cure for
/// the seam between two separate pieces of ground.
class Simulation {
public:
    /// The result lasts until the next step.
    const std::vector<Encounter>& Step(std::span<SimulatedBody> bodies,
                                       std::span<SimulatedCollider> colliders, float seconds);

private:
    void Collide(std::span<SimulatedCollider> colliders, size_t moverIndex);
    Encounter& EncounterOf(size_t mover, size_t other);

    ContactSolver solver_;
    std::vector<Encounter> encounters_;
    std::vector<ShapeTouch> touches_;
    /// For each touch, the index of the collider touched.
    std::vector<size_t> touched_;
};

}  // namespace engine
