/*
 * Declares the single call that registers the template's table blueprints.
 */
#pragma once

#include "engine/core/type_registry.h"

namespace veyra {

void RegisterTableTypes(engine::TypeRegistry& types);

}  // namespace veyra
