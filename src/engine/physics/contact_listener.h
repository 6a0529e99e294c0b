#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
    /// On the other collider's surface, in world space.
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
    /// Which of the listener's own colliders touches here.
    Handle<Collider> thisCollider;
};

/// Everything that a body, or a collider without one, has in touch with one other collider.
struct Collision {
    /// The other one.
    Handle<Collider> collider;
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
};

/// Implemented by a component beside a rigid body, or beside a collider without one, to hear what it touches.
///
/// Calls come after each physics step, so a listener may change anything. A stay follows the enter in the
/// same step and comes in every further one. A trigger is reported once for each of the body's colliders in
/// it. The other collider is always alive: one that is destroyed gets no exit.
class IContactListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

}  // namespace engine
