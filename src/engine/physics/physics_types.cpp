/*
 * Adds the component types of physics to a type registry in one call; a new one must join this
 * list to be registered here.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, CapsuleCollider, EdgeCollider, MeshCollider, RigidBody, SphereCollider>();
}

}  // namespace engine
