/*
 * Declares the one call that adds the timeline types to a registry.
 */
#pragma once

#include "engine/core/type_registry.h"

namespace kivo {

void RegisterTimelineTypes(engine::TypeRegistry& types);

}  // namespace kivo
