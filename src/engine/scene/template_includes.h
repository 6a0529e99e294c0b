#pragma once

#include "engine/core/json.h"

namespace engine {

/// An object template's JSON with its parameters at their defaults and every "include" written out.
Json ExpandTemplate(Json file);

}  // namespace engine
