#pragma once

#include "engine/core/type_registry.h"

namespace veyra {

/// Registers the template's player records and their controllers.
void RegisterUserDataTypes(engine::TypeRegistry& types);

}  // namespace veyra
