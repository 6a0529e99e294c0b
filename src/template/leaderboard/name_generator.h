#pragma once

#include <string>

#include "engine/core/random.h"

namespace veyra {

inline constexpr int kNameStyleCount = 7;

/// A made-up player's name. Styles count from 1.
std::string GenerateName(int style, engine::Random& random);

}  // namespace veyra
