#pragma once

#include <optional>
#include <span>

#include "engine/physics/collision_shape.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct SimulatedBody;
struct SimulatedCollider;

/// A set of the world's axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, All };
DESCRIBE_ENUM(Axes, None, X, Y, XY, Z, XZ, YZ, All)

/// The axes along which a body cannot move, and those about which it cannot turn.
struct Constraints {
    Axes position = Axes::None;
    Axes rotation = Axes::None;

    bool operator==(const Constraints&) const = default;

    DESCRIBE(Constraints, (), position, rotation)
};

inline constexpr Constraints kFreezeAll{Axes::All, Axes::All};

/// Hands its object over to physics, together with the colliders on and below it, which may move within it.
/// It never sleeps and does not tunnel. Even fully frozen it reports all that it touches.
///
/// Between steps its transform shows a blend of the last two; moving the transform teleports the body.
class RigidBody final : public Component {
public:
    float mass = 1;
    /// The fractions of its speeds that it loses per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moves only with its transform, pushes other bodies, and notices only those and triggers.
    bool isKinematic = false;
    Constraints constraints;
    /// In the object's space. The middle of its colliders unless set.
    std::optional<Vec3> centerOfMass;

    /// Of the centre of mass, in world space.
    Vec3 velocity;
    /// Radians per second, in world space.
    Vec3 angularVelocity;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Puts the transform at the true pose, unless someone else has moved it.
    void BeginStep();
    /// Fills in `body`, to which some of `colliders` belong.
    void Describe(SimulatedBody& body, std::span<const SimulatedCollider> colliders, Vec3 gravity);
    void EndStep(const SimulatedBody& body);
    void Interpolate(float blend);

    void AdoptOutsideMove();
    void Show(const Pose& pose);
    Pose TransformPose() const;

    /// Of the transform, after the last step and the one before, and as last seen.
    Pose current_;
    Pose previous_;
    Pose shown_;
    /// The centre of mass from the transform's position, in its rotated but unscaled space.
    Vec3 pivot_;

    DESCRIBE(RigidBody, (Component), mass, drag, angularDrag, useGravity, isKinematic, constraints,
             centerOfMass)
};

}  // namespace engine
