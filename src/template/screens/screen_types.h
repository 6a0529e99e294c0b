#pragma once

#include "engine/core/type_registry.h"

namespace veyra {

/// Registers the views of the template's own screens, and the widgets that views are made of.
void RegisterScreenTypes(engine::TypeRegistry& types);

}  // namespace veyra
