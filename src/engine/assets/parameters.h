#pragma once

#include "engine/core/json.h"

namespace engine {

/// Replaces, throughout `json`, each string "$name" by the member of `parameters` with that name, or else by
/// that of the "palette" asset. An unknown name is an error; "$$" stands for a leading "$".
void SubstituteParameters(Json& json, const Json& parameters);
void SubstituteParameters(Json& json);

}  // namespace engine
