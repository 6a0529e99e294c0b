/*
 * Loads a material through its type description and works out the friction between two materials,
 * with the same result whichever of them is asked.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

#include "engine/assets/asset_kind.h"
#include "engine/core/type_of.h"

namespace engine {

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Load(const AssetFile& file) {
    return std::static_pointer_cast<PhysicsMaterial>(detail::LoadDescribed(TypeOf<PhysicsMaterial>(), file));
}

float PhysicsMaterial::FrictionAgainst(const PhysicsMaterial& other) const {
    // Relies on the order of the enumerators: Minimum with friction 0.2 against Maximum with 0.8
    // gives Maximum, hence 0.8.
    switch (std::max(frictionCombine, other.frictionCombine)) {
        case FrictionCombine::Minimum: return std::min(friction, other.friction);
        case FrictionCombine::Maximum: return std::max(friction, other.friction);
        default: return (friction + other.friction) / 2;
    }
}

}  // namespace engine
