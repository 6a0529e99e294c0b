/*
 * Turns the physics callbacks for contacts and triggers into public events, so that other code can
 * listen without being a subclass. It also holds the rigid body and the animators, which OnCreate
 * fills and which SetBoolIsMoving and the derived cars then use.
 */
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
}

namespace drivlo {

/// What the cars of both modes share: a body whose contacts anyone can listen to, and parts that move.
class CarComponent : public engine::Component, public engine::IContactListener {
public:
    /// The animators' flag.
    static constexpr const char* IsMoving = "IsMoving";

    engine::Handle<engine::RigidBody> Rigidbody;
    std::vector<engine::Handle<engine::Animator>> Animators;

    engine::Event<const engine::Collision&> CollisionEnterAction;
    engine::Event<const engine::Collision&> CollisionStayAction;
    engine::Event<const engine::Collision&> CollisionExitAction;
    engine::Event<engine::Collider&> TriggerEnterAction;
    engine::Event<engine::Collider&> TriggerStayAction;
    engine::Event<engine::Collider&> TriggerExitAction;

    virtual void SetBoolIsMoving(bool isMoving);

protected:
    // An override must call this before it touches Rigidbody or Animators, which are empty until
    // then.
    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override { CollisionEnterAction(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { CollisionExitAction(collision); }
    // An override that does not call this silences CollisionStayAction; Car calls it before its
    // own check of the head.
    void OnCollisionStay(const engine::Collision& collision) override { CollisionStayAction(collision); }
    void OnTriggerEnter(engine::Collider& other) override { TriggerEnterAction(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExitAction(other); }
    void OnTriggerStay(engine::Collider& other) override { TriggerStayAction(other); }

    DESCRIBE(CarComponent, (engine::Component))
};

}  // namespace drivlo
