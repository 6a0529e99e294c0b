/*
 * Lays out and paints a text widget. Block() is the shared step: it typesets the parsed text into
 * a mutable cache, which Layout reads to size a fitted rectangle and Draw reads to place glyphs.
 * PreferredSize goes round that cache and measures at full size.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/ui/ui_painter.h"

namespace engine {

Vec2 Text::PreferredSize() const {
    return Typeset(ParseText(text, richText), Style()).size;
}

const TextBlock& Text::Block() const {
    const Vec2 unlimited(std::numeric_limits<float>::infinity());
    // With a bool vector glm::mix picks rather than blends, so a fitted axis gets infinite room
    // and never causes shrinking.
    const Vec2 room = glm::mix(GetRect().Size(), unlimited, glm::bvec2(fitWidth, fitHeight));
    const Setting setting{Style(), room, minSize, richText};
    if (setting != setting_ || text != setText_) {
        block_ = TypesetToFit(ParseText(text, richText), setting.style, room, minSize);
        setting_ = setting;
        setText_ = text;
    }
    return block_;
}

void Text::Layout() {
    if (!fitWidth && !fitHeight) return;
    GetRect().SetSize(glm::mix(GetRect().Size(), Block().size, glm::bvec2(fitWidth, fitHeight)));
}

void Text::Draw(UiPainter& painter) const {
    if (color.a <= 0) return;
    const TextBlock& block = Block();
    const Rect area = GetRect().LocalRect();
    // Letters hang down from the block's top, while y points up. In an area 100 high, a block of
    // 40 with align.y 0.5 has its bottom at 30 and its top at 70.
    const Vec2 topLeft =
        area.min + (area.Size() - block.size) * Vec2(align.x, align.y) + Vec2(0, block.size.y);

    // Whole passes, so that no letter's outline covers its neighbour's face.
    const auto drawBacking = [&](float drop) {
        for (const TextBlock::Letter& letter : block.letters) {
            painter.DrawGlyph(letter.code, topLeft + letter.pen - Vec2(0, drop * letter.size), letter.size,
                              weight + outline, outlineColor.WithAlpha(outlineColor.a * color.a));
        }
    };
    // The shadow goes first, so that the outline and then the faces cover it.
    if (shadow != 0) drawBacking(shadow);
    if (outline > 0) drawBacking(0);
    for (const TextBlock::Letter& letter : block.letters) {
        const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        painter.DrawGlyph(letter.code, topLeft + letter.pen, letter.size, weight, face);
    }
}

TypeStyle Text::Style() const {
    // Swollen and outlined letters need room, or they run together.
    return {.size = size,
            .tracking = weight + outline / 4,
            .lineHeight = lineHeight,
            .wrapWidth = wrap && !fitWidth ? std::optional(GetRect().Size().x) : std::nullopt,
            .alignment = align.x};
}

}  // namespace engine
