/*
 * Reads a size written as width, "x" and height, and refuses sides outside 16 to 8192.
 */
#include "engine/device/display.h"

#include "engine/core/text.h"

namespace engine {

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    constexpr int kShortestSide = 16;
    constexpr int kLongestSide = 8192;

    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // An unreadable side becomes 0, which the range check then rejects: (540, 0) clamps to (540,
    // 16) and so differs.
    const glm::ivec2 size(ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0));
    if (glm::clamp(size, kShortestSide, kLongestSide) != size) return std::nullopt;
    return size;
}

}  // namespace engine
