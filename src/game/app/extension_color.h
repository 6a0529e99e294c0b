#pragma once

#include <array>

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace drivlo {

/// What pairs a car of the car park with its spot. `Red` shows as yellow and `Blue` as pink.
enum class EColor { Red, Blue, Green };
DESCRIBE_ENUM(EColor, Red, Blue, Green)

struct ExtensionColor {
    static constexpr std::array ListColors{EColor::Red, EColor::Blue, EColor::Green};

    /// White for a value that has no name.
    static engine::Color ConvertEColorToColor(EColor color);
};

}  // namespace drivlo
