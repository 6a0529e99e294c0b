/*
 * Declares the one call that adds the interface's component types to a registry.
 */
#pragma once

#include "engine/core/type_registry.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
