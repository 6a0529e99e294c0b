/*
 * Maps each colour name of the car park to the colour it is shown in, with channels from 0 to 1.
 */
#include "game/app/extension_color.h"

#include <fmt/format.h>

#include "game/app/zelb.h"

namespace drivlo {

engine::Color ExtensionColor::ConvertEColorToColor(EColor color) {
    switch (color) {
        case EColor::Red: return {1, 1, 2 / 255.f};
        case EColor::Blue: return {1, 79 / 255.f, 1};
        case EColor::Green: return {0, 1, 0};
    }
    // Only a value outside the enum gets here, since each named one has returned above.
    Zelb::DebugError(fmt::format("can't convert EColor type {} to color!!!", static_cast<int>(color)));
    return {};
}

}  // namespace drivlo
