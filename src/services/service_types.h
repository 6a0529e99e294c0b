#pragma once

#include "engine/core/type_registry.h"

namespace kivo {

/// Registers the services' discoverable types: components and revenue trackers.
void RegisterServiceTypes(engine::TypeRegistry& types);

}  // namespace kivo
