/*
 * Declares the call that adds the render components to a registry.
 */
#pragma once

#include "engine/core/type_registry.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
