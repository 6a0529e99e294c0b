/*
 * Carries a body's state between its transform and the simulation. In a step, BeginStep restores
 * the true pose, Describe turns it into a motion about the centre of mass, and EndStep takes the
 * result back; between steps, Interpolate shows a blend. Throughout, a transform that differs from
 * the pose last shown is taken as moved by someone else, and that move wins.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// Keeps a body without mass or without thickness from dividing by zero.
constexpr float kLeastMass = 1e-3f;
constexpr float kLeastSize = 0.1f;

// The enumerators of Axes are bit sets, with X as 1, Y as 2 and Z as 4. XZ is 5, which gives (0,
// 1, 0): free along Y alone.
Vec3 FreedomBeside(Axes locked) {
    const int bits = static_cast<int>(locked);
    return {(bits & 1) == 0, (bits & 2) == 0, (bits & 4) == 0};
}

}  // namespace

void RigidBody::OnEnable() {
    // All three start equal, so a body enabled again does not blend from where it was before.
    current_ = previous_ = shown_ = TransformPose();
    Physics().Add(*this);
}

void RigidBody::OnDisable() {
    Physics().Remove(*this);
}

void RigidBody::BeginStep() {
    AdoptOutsideMove();
    if (shown_ != current_) Show(current_);
    previous_ = current_;
}

void RigidBody::Describe(SimulatedBody& body, std::span<const SimulatedCollider> colliders, Vec3 gravity) {
    std::optional<Bounds> solid;
    for (const SimulatedCollider& collider : colliders) {
        // Belonging is told by address, so `body` must be the very element that the colliders
        // point to. Triggers add nothing to the shape.
        if (collider.body != &body || collider.isTrigger) continue;
        // Measured in the body's own unscaled space, where the box does not change as the body
        // turns.
        const Bounds part = collider.shape->BoundsAt(current_.Inverse() * collider.pose);
        if (!solid) solid = part;
        solid->Enclose(part);
    }
    const Bounds block = solid.value_or(Bounds{});
    // A given centre is in the object's scaled space, while the pivot is unscaled, hence the
    // factor.
    pivot_ = centerOfMass ? *centerOfMass * GetTransform().LossyScale() : block.Center();

    // It turns like an even block around its colliders, wherever they are at the moment.
    const Vec3 size = glm::max(block.Size(), kLeastSize);
    const float safeMass = std::max(mass, kLeastMass);
    // The inertia is that of a solid block, m / 12 times the sum of the other two sides squared.
    // For size (1, 2, 3) and mass 12, the dot product is 14 and the result (13, 10, 5).
    body = {.motion = {.pose = {current_.Apply(pivot_), current_.rotation},
                       .velocity = velocity,
                       .angularVelocity = angularVelocity,
                       .mass = safeMass,
                       .inertia = (glm::dot(size, size) - size * size) * safeMass / 12.0f,
                       .linearFreedom = FreedomBeside(constraints.position),
                       .angularFreedom = FreedomBeside(constraints.rotation)},
            .gravity = useGravity ? gravity : Vec3{},
            .drag = drag,
            .angularDrag = angularDrag,
            .isKinematic = isKinematic};
}

void RigidBody::EndStep(const SimulatedBody& body) {
    velocity = body.motion.velocity;
    angularVelocity = body.motion.angularVelocity;
    // The pose stays untouched here, so such a body does not drift by rounding.
    if (isKinematic || constraints == kFreezeAll) return;
    // Undoes the shift by the pivot made in Describe, from the centre of mass back to the
    // transform's position.
    current_ = {body.motion.pose.Apply(-pivot_), body.motion.pose.rotation};
    Show(current_);
}

void RigidBody::Interpolate(float blend) {
    // Must come before Show, which would otherwise overwrite a move made since the last one.
    AdoptOutsideMove();
    if (previous_ == current_) return;
    // The centre of mass moves in a straight line; the transform may lie far from it.
    const Pose center{glm::mix(previous_.Apply(pivot_), current_.Apply(pivot_), blend),
                      glm::slerp(previous_.rotation, current_.rotation, blend)};
    Show({center.Apply(-pivot_), center.rotation});
}

void RigidBody::AdoptOutsideMove() {
    const Pose now = TransformPose();
    // Setting both poses leaves nothing to blend, so the body jumps. Position and rotation are
    // adopted separately: turning an object does not disturb its blended movement.
    if (now.position != shown_.position) current_.position = previous_.position = now.position;
    if (now.rotation != shown_.rotation) current_.rotation = previous_.rotation = now.rotation;
    shown_ = now;
}

void RigidBody::Show(const Pose& pose) {
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    // Read back, since going through a parent's space rounds.
    shown_ = TransformPose();
}

Pose RigidBody::TransformPose() const {
    return {GetTransform().Position(), GetTransform().Rotation()};
}

}  // namespace engine
