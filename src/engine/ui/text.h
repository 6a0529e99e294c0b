#pragma once

#include <string>

#include "engine/ui/typesetting.h"
#include "engine/ui/widget.h"

namespace engine {

/// Shows text, sharp at any scale. Set the members freely: it is typeset again only when one has changed.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    /// UTF-8, with the tags of rich_text.h.
    std::string text;
    bool richText = true;
    /// The em, in canvas units.
    float size = 28;
    /// Text that would overflow its rectangle shrinks, but no further than this.
    float minSize = 12;
    Alignment align;
    bool wrap = false;
    /// Whether the rectangle takes the size of the text.
    bool fitWidth = false;
    bool fitHeight = false;

    // These four are in ems, so that one style serves every size.
    float lineHeight = 1.2f;
    /// How much the strokes swell on each side. With the outline it can reach 0.22.
    float weight = 0.012f;
    float outline = 0;
    /// How far down the shadow falls.
    float shadow = 0;
    /// Of the outline and the shadow.
    Color outlineColor{0, 0, 0};

    /// The size of the unshrunk text; if it wraps, at the rectangle's width.
    Vec2 PreferredSize() const;
    /// The text as it is shown.
    const TextBlock& Block() const;

    void Layout() override;
    void Draw(UiPainter& painter) const override;

private:
    struct Setting {
        TypeStyle style;
        Vec2 room;
        float minSize = 0;
        bool richText = false;

        bool operator==(const Setting&) const = default;
    };

    TypeStyle Style() const;

    mutable std::string setText_;
    mutable Setting setting_;
    mutable TextBlock block_;

    DESCRIBE(Text, (Graphic), text, richText, size, minSize, align, wrap, fitWidth, fitHeight, lineHeight,
             weight, outline, shadow, outlineColor)
};

}  // namespace engine
