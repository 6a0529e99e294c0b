/*
 * Breaks styled letters into lines and gives each visible letter a pen position. Typeset takes
 * lines off the front of the span until none is left, then places them once the widest is known,
 * since alignment depends on it. TypesetToFit repeats that at smaller sizes until the block fits.
 * The spans only view the caller's letters, which must outlive the call.
 */
#include "engine/ui/typesetting.h"

#include "engine/core/engine.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
/// Keeps a rectangle that was fitted to its text from being too small for it by rounding.
constexpr float kSlack = 0.01f;

using Letters = std::span<const StyledLetter>;

struct Line {
    Letters letters;
    bool splitsWord = false;
};

float AdvanceAt(Letters letters, std::size_t index, const TypeStyle& style) {
    // The last letter of a span has no follower and passes 0, so an advance depends on where the
    // line was cut.
    const char32_t next = index + 1 < letters.size() ? letters[index + 1].code : 0;
    const float ems = System<Font>().Advance(letters[index].code, next) + style.tracking;
    return ems * letters[index].scale * style.size;
}

float WidthOf(Letters letters, const TypeStyle& style) {
    float width = 0;
    for (std::size_t index = 0; index < letters.size(); ++index) width += AdvanceAt(letters, index, style);
    return width;
}

/// Removes the first line from `rest`, with the space or line break that ends it.
Line TakeLine(Letters& rest, const TypeStyle& style) {
    const Letters all = rest;
    const auto cut = [&](std::size_t end, std::size_t dropped) {
        rest = all.subspan(end + dropped);
        // Dropping nothing while letters remain means that the cut fell inside a word.
        return Line{all.first(end), dropped == 0 && !rest.empty()};
    };
    std::optional<std::size_t> lastSpace;
    float width = 0;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].code == U'\n') return cut(index, 1);
        if (all[index].code == U' ') lastSpace = index;
        width += AdvanceAt(all, index, style);
        // A line takes at least one letter however narrow the width; otherwise Typeset would never
        // get to the end. A space that itself overflows becomes the break, so it can't push its
        // word to the next line.
        if (index > 0 && style.wrapWidth && width > *style.wrapWidth + kSlack) {
            return lastSpace ? cut(*lastSpace, 1) : cut(index, 0);
        }
    }
    return cut(all.size(), 0);
}

}  // namespace

TextBlock Typeset(Letters letters, const TypeStyle& style) {
    TextBlock block;
    std::vector<Letters> lines;
    while (!letters.empty()) {
        const Line line = TakeLine(letters, style);
        lines.push_back(line.letters);
        block.splitsWord |= line.splitsWord;
        block.size.x = std::max(block.size.x, WidthOf(line.letters, style));
    }
    for (const Letters line : lines) {
        // An empty line, from two line breaks in a row, keeps the height of unscaled text.
        const float scale = line.empty() ? 1 : std::ranges::max(line, {}, &StyledLetter::scale).scale;
        const float em = style.size * scale;
        // Capitals are centred in their line, which is what looks centred on a button.
        Vec2 pen((block.size.x - WidthOf(line, style)) * style.alignment + style.tracking * style.size / 2,
                 -block.size.y - em * (style.lineHeight + Font::kCapHeight) / 2);
        for (std::size_t index = 0; index < line.size(); ++index) {
            const StyledLetter& letter = line[index];
            if (letter.code != U' ')
                block.letters.push_back({letter.code, pen, style.size * letter.scale, letter.color});
            pen.x += AdvanceAt(line, index, style);
        }
        block.size.y += em * style.lineHeight;
    }
    return block;
}

TextBlock TypesetToFit(Letters letters, TypeStyle style, Vec2 room, float minSize) {
    // The floor of 1 ends the loop even for a minimum of zero or less.
    minSize = std::max(minSize, 1.f);
    while (true) {
        TextBlock block = Typeset(letters, style);
        const bool fits = !block.splitsWord && glm::all(glm::lessThanEqual(block.size, room + kSlack));
        if (fits || style.size <= minSize) return block;
        // From 28 this tries 26.6, then 25.27 and so on; with a minimum of 12, the 17th step would
        // give 11.7 and is raised to 12.
        style.size = std::max(minSize, style.size * kShrinkStep);
    }
}

}  // namespace engine
