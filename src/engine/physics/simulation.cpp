/*
 * Advances bodies by one step, split into equal substeps. Each substep accelerates the bodies,
 * gathers touches from every collider that can seek them, solves them together, moves the bodies
 * and then carries their colliders along, so the next search sees fresh poses and bounds.
 * Encounters gather over the whole step, one for each touching pair, while the touch lists are
 * scratch space for one mover at a time.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A step is divided until no body travels further than this at once, so nothing sinks in or passes through.
constexpr float kLongestTravel = 0.1f;
// Bounds the cost. Together with the travel limit it covers 3.2 units in one step; beyond that the
// substeps grow longer.
constexpr int kMostSubsteps = 32;
/// Radians per second. Without a limit one hard knock would set a long body whirling.
constexpr float kFastestSpin = 7;

// False for null, which stands for a collider without a body.
bool IsDynamic(const SimulatedBody* body) {
    return body && !body->isKinematic;
}

// A dynamic body with all its freedoms at zero still looks for touches but is never moved.
bool CanMove(const SimulatedBody* body) {
    return IsDynamic(body) && (body->motion.linearFreedom != Vec3{} || body->motion.angularFreedom != Vec3{});
}

// FindTouches needs a convex mover, so a mesh can only be the other side.
bool Seeks(const SimulatedCollider& collider) {
    return collider.body && collider.shape->GetKind() != CollisionShape::Kind::Mesh;
}

/// Whether the pair is looked at from the side of `mover`; each pair is looked at once at most.
bool Leads(const SimulatedCollider& mover, const SimulatedCollider& other) {
    if (mover.body == other.body) return false;
    // Solid pairs need a dynamic mover. A kinematic platform leaves a crate to lead from its own
    // side.
    if (!mover.isTrigger && !other.isTrigger && !IsDynamic(mover.body)) return false;
    // The other will never take its turn as mover, so this is the only chance.
    if (!Seeks(other)) return true;
    // Between equals the earlier in the array leads, otherwise the dynamic one does.
    return IsDynamic(mover.body) == IsDynamic(other.body) ? &mover < &other : IsDynamic(mover.body);
}

bool AreNear(const Bounds& a, const Bounds& b) {
    for (int axis = 0; axis < 3; ++axis) {
        // Uses the same allowance as the touches: boxes 0.01 apart must still count as near, or
        // their contact would be lost.
        if (a.min[axis] - b.max[axis] > kTouchDistance || b.min[axis] - a.max[axis] > kTouchDistance)
            return false;
    }
    return true;
}

int CountSubsteps(std::span<const SimulatedBody> bodies, float seconds) {
    float fastest = 0;
    for (const SimulatedBody& body : bodies) {
        if (CanMove(&body)) fastest = std::max(fastest, glm::length(body.motion.velocity));
    }
    // At 13 units per second, a step of 0.02 seconds covers 0.26 and is split in three. At least
    // one substep remains even when all is still, which also keeps the division in Step valid.
    return std::clamp(static_cast<int>(std::ceil(fastest * seconds / kLongestTravel)), 1, kMostSubsteps);
}

void Accelerate(SimulatedBody& body, float seconds) {
    Motion& motion = body.motion;
    motion.velocity =
        (motion.velocity + body.gravity * seconds) * motion.linearFreedom / (1 + body.drag * seconds);
    motion.angularVelocity *= motion.angularFreedom / (1 + body.angularDrag * seconds);
}

void Travel(Motion& motion, float seconds) {
    motion.pose.position += motion.velocity * seconds;

    // Shortens the spin to the limit and keeps its axis.
    motion.angularVelocity = MoveTowards({}, motion.angularVelocity, kFastestSpin);
    const Vec3 axis = Normalized(motion.angularVelocity);
    if (axis == Vec3{}) return;
    const Quat turn = glm::angleAxis(glm::length(motion.angularVelocity) * seconds, axis);
    // The turn is about a world axis, so it goes on the left. Normalizing stops rounding errors
    // from piling up.
    motion.pose.rotation = glm::normalize(turn * motion.pose.rotation);
}

}  // namespace

const std::vector<Encounter>& Simulation::Step(std::span<SimulatedBody> bodies,
                                               std::span<SimulatedCollider> colliders, float seconds) {
    // Offsets are taken once, before anything moves; placing colliders from them each time avoids
    // drift.
    std::vector<std::pair<SimulatedCollider*, Pose>> riders;
    for (SimulatedCollider& collider : colliders) {
        if (CanMove(collider.body))
            riders.emplace_back(&collider, collider.body->motion.pose.Inverse() * collider.pose);
    }

    encounters_.clear();
    const int substeps = CountSubsteps(bodies, seconds);
    const float substep = seconds / static_cast<float>(substeps);
    for (int remaining = substeps; remaining > 0; --remaining) {
        for (SimulatedBody& body : bodies) {
            if (IsDynamic(&body)) Accelerate(body, substep);
        }
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (Seeks(colliders[i])) Collide(colliders, i);
        }
        // Runs after all movers have added their contacts, and before travel uses the solved
        // velocities.
        solver_.Solve(substep);
        for (SimulatedBody& body : bodies) {
            if (CanMove(&body)) Travel(body.motion, substep);
        }
        for (const auto& [collider, offset] : riders) {
            collider->pose = collider->body->motion.pose * offset;
            collider->bounds = collider->shape->BoundsAt(collider->pose);
        }
    }
    return encounters_;
}

void Simulation::Collide(std::span<SimulatedCollider> colliders, size_t moverIndex) {
    const SimulatedCollider& mover = colliders[moverIndex];
    touches_.clear();
    touched_.clear();
    // A level has a few hundred colliders and a handful that move: a plain walk beats keeping a tree.
    for (size_t i = 0; i < colliders.size(); ++i) {
        const SimulatedCollider& other = colliders[i];
        if (!AreNear(mover.bounds, other.bounds) || !Leads(mover, other)) continue;
        FindTouches({*mover.shape, mover.pose}, {*other.shape, other.pose}, touches_);
        // The index list still has its old length here, so equal sizes mean that nothing was
        // added.
        if (touches_.size() == touched_.size()) continue;

        // Drops what an earlier substep saw, but keeps the pair on record even for triggers.
        EncounterOf(moverIndex, i).touches.clear();
        if (mover.isTrigger || other.isTrigger) {
            // Trigger touches must reach neither the smoothing nor the solver.
            touches_.resize(touched_.size());
        } else {
            // Gives every new touch the same index, keeping both lists in step.
            touched_.resize(touches_.size(), i);
        }
    }

    // Waits for all neighbours, since a seam often lies between two colliders.
    SmoothSeams(touches_);
    for (size_t i = 0; i < touches_.size(); ++i) {
        const SimulatedCollider& other = colliders[touched_[i]];
        EncounterOf(moverIndex, touched_[i]).touches.push_back(touches_[i]);
        // Buried touches are reported above but never push.
        if (touches_[i].isBuried || !(CanMove(mover.body) || CanMove(other.body))) continue;
        solver_.Add(mover.body->motion, CanMove(other.body) ? &other.body->motion : nullptr, touches_[i],
                    mover.material.FrictionAgainst(other.material));
    }
}

// The reference holds only until the next call, as a new entry may move the others.
Encounter& Simulation::EncounterOf(size_t mover, size_t other) {
    const auto known = std::ranges::find_if(encounters_, [&](const Encounter& encounter) {
        return encounter.mover == mover && encounter.other == other;
    });
    return known != encounters_.end() ? *known
                                      : encounters_.emplace_back(Encounter{.mover = mover, .other = other});
}

}  // namespace engine
