/*
 * Finds the rigid body and the animators when the car is created, and later passes the moving flag
 * to each animator found then.
 */
#include "game/classic/car/car_component.h"

#include "engine/animation/animator.h"

namespace drivlo {

void CarComponent::SetBoolIsMoving(bool isMoving) {
    for (const auto& animator : Animators) animator->SetBool(IsMoving, isMoving);
}

void CarComponent::OnCreate() {
    Rigidbody = RequireComponent<engine::RigidBody>();
    const auto animators = Object().GetComponentsInChildren<engine::Animator>();
    Animators.assign(animators.begin(), animators.end());
}

}  // namespace drivlo
