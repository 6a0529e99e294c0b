#pragma once

#include "engine/core/type_registry.h"

namespace drivlo {

/// The views and widgets of the main mode, and the tables and records behind them.
void RegisterGameScreenTypes(engine::TypeRegistry& types);

}  // namespace drivlo
