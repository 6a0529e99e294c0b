/*
 * Running bodies and colliders are listed here and, in each physics phase, gathered into a
 * workspace, stepped by the simulation and written back to the bodies, after which listeners hear
 * of the touches. The interpolation phase then only moves transforms between the last two poses.
 * Ray casts go over the same collider list, outside the workspace.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/contact_reporter.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace engine {

// Kept between steps so that the vectors can reuse their memory. `colliders` and `sides` must stay
// the same length and order, as an encounter's indices are looked up in `sides`.
struct PhysicsWorld::Workspace {
    Simulation simulation;
    ContactReporter reporter;
    /// One for each running body, in their order.
    std::vector<SimulatedBody> bodies;
    std::vector<SimulatedCollider> colliders;
    /// Where each of `colliders` came from.
    std::vector<ContactReporter::Side> sides;
};

PhysicsWorld::PhysicsWorld() : workspace_(std::make_unique<Workspace>()) {
    OnPhase(Phase::Physics, {this, &PhysicsWorld::Step});
    OnPhase(Phase::Interpolation, {this, &PhysicsWorld::Interpolate});
}

PhysicsWorld::~PhysicsWorld() = default;

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, std::uint32_t layerMask, float maxDistance) {
    // With a direction of length 1, distances along the ray are in world units however long the
    // given one was.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders_) {
        // The shift comes before the &: layer 3 with a mask of 8 gives 8 >> 3 & 1, which is 1, and
        // passes.
        if ((layerMask >> collider->Object().layer & 1) == 0 || !collider->Place()) continue;
        // Each hit shortens the ray for the colliders after it, so the last hit found is the
        // nearest.
        const auto hit =
            collider->shape_->Raycast(collider->pose_, unit, nearest ? nearest->distance : maxDistance);
        if (hit) nearest = RaycastHit{collider, unit.At(hit->distance), hit->normal, hit->distance};
    }
    return nearest;
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies_.push_back(&body);
    // Colliders that were there first look for their body again.
    for (Collider* collider : body.Object().GetComponentsInChildren<Collider>())
        collider->placedForVersion_.reset();
}

void PhysicsWorld::Step() {
    auto& [simulation, reporter, bodies, colliders, sides] = *workspace_;
    // Without bodies nothing is noted, but Deliver still runs, so pairs that touched before get
    // their exits.
    if (!bodies_.empty()) {
        Gather();
        for (const Encounter& encounter : simulation.Step(bodies, colliders, Clock::kFixedStep)) {
            reporter.Note(sides[encounter.mover], sides[encounter.other], encounter.touches);
        }
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->EndStep(bodies[i]);
    }
    // Comes last because listeners may add or remove bodies, which would upset the pairing by
    // index above.
    reporter.Deliver();
}

void PhysicsWorld::Gather() {
    auto& [simulation, reporter, bodies, colliders, sides] = *workspace_;
    // Between steps the transforms show a blend, so the true poses are put back before any
    // collider is placed.
    for (RigidBody* body : bodies_) body->BeginStep();
    // Sized before the loop below takes addresses of its elements; resizing later could leave
    // those dangling.
    bodies.resize(bodies_.size());
    colliders.clear();
    sides.clear();

    for (Collider* collider : colliders_) {
        if (!collider->Place()) continue;
        // A collider whose body is not running is not found here and counts as having none, so its
        // own object is the listener.
        const auto body = std::ranges::find(bodies_, collider->body_.Get());
        const bool hasBody = body != bodies_.end();
        colliders.push_back({.shape = &*collider->shape_,
                             .pose = collider->pose_,
                             .bounds = collider->bounds_,
                             .body = hasBody ? &bodies[body - bodies_.begin()] : nullptr,
                             .material = collider->material ? *collider->material : PhysicsMaterial{},
                             .isTrigger = collider->isTrigger});
        sides.push_back({*collider, hasBody ? (*body)->Object() : collider->Object()});
    }
    // Needs the complete collider list, from which each body works out its centre and inertia.
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Describe(bodies[i], colliders, gravity);
}

void PhysicsWorld::Interpolate() {
    for (RigidBody* body : bodies_) body->Interpolate(Time().FixedBlend());
}

}  // namespace engine
