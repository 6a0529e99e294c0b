#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct StyledLetter {
    char32_t code = 0;
    /// Of the text's own size.
    float scale = 1;
    /// In place of the text's own colour.
    std::optional<Color> color;
};

/// Decodes UTF-8. With `hasTags` it obeys `<color=#rrggbb>` and `<size=120%>`, which nest; a closing tag may
/// hold spaces or close nothing. Whatever else stands in angle brackets is just text.
std::vector<StyledLetter> ParseText(std::string_view text, bool hasTags);

}  // namespace engine
