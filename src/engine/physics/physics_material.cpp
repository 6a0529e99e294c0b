#include "engine/physics/physics_material.h"

#include <algorithm>

namespace engine {

float PhysicsMaterial::FrictionAgainst(const PhysicsMaterial& other) const {
    switch (std::max(frictionCombine, other.frictionCombine)) {
        case FrictionCombine::Minimum: return std::min(friction, other.friction);
        case FrictionCombine::Maximum: return std::max(friction, other.friction);
        default: return (friction + other.friction) / 2;
    }
}

}  // namespace engine
