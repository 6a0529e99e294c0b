#pragma once

#include <memory>

#include "engine/physics/shape_touch.h"

namespace engine {

/// A body as the solver sees it, in world space.
struct Motion {
    /// Of the centre of mass.
    Pose pose;
    Vec3 velocity;
    /// Radians per second.
    Vec3 angularVelocity;

    float mass = 1;
    /// About the body's own axes.
    Vec3 inertia{1};
    /// Per world axis, 1 where the body may move or turn and 0 where it is locked.
    Vec3 linearFreedom{1};
    Vec3 angularFreedom{1};
};

/// Changes the velocities of touching bodies so that they do not move into each other, and eases apart
/// those that overlap. It remembers nothing from one Solve to the next, so colliders are free to move.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// `other` is null for something immovable. Both must stay where they are until Solve.
    void Add(Motion& mover, Motion* other, const ShapeTouch& touch, float friction);
    void Solve(float seconds);

private:
    struct Problem;

    std::unique_ptr<Problem> problem_;
};

}  // namespace engine
