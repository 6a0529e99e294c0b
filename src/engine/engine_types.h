#pragma once

#include "engine/core/type_registry.h"

namespace engine {

/// Registers the components and other types that content may name.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
