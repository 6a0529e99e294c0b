#pragma once

#include "engine/container/scope.h"

namespace kivo {

/// The base of every scene's scope; GetCurrentContainer finds it.
class SceneScope : public engine::Scope {
    DESCRIBE(SceneScope, (Scope))
};

}  // namespace kivo
