#pragma once

#include <span>
#include <vector>

#include "engine/ui/rich_text.h"

namespace engine {

struct TypeStyle {
    /// The em, in canvas units.
    float size = 28;
    /// Added after every letter, in ems.
    float tracking = 0;
    /// In ems.
    float lineHeight = 1.2f;
    /// Lines break at spaces to stay within it, and within a word only if they must.
    std::optional<float> wrapWidth;
    /// 0 sets lines flush left and 1 flush right.
    float alignment = 0;

    bool operator==(const TypeStyle&) const = default;
};

/// Letters set in lines.
struct TextBlock {
    struct Letter {
        char32_t code = 0;
        /// On the baseline, from the block's top left, with y up.
        Vec2 pen;
        float size = 0;
        std::optional<Color> color;
    };

    /// Without the white space.
    std::vector<Letter> letters;
    Vec2 size;
    bool splitsWord = false;
};

TextBlock Typeset(std::span<const StyledLetter> letters, const TypeStyle& style);
/// Lowers the style's size, down to `minSize`, until the block fits `room` with its words whole.
TextBlock TypesetToFit(std::span<const StyledLetter> letters, TypeStyle style, Vec2 room, float minSize);

}  // namespace engine
