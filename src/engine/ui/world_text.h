#pragma once

#include <map>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/ui/typesetting.h"

namespace engine {

/// A short label that stands in the 3D scene, centred on its object and facing -Z, in its material's colour.
class WorldText final : public Drawable {
public:
    WorldText();

    std::string text;
    /// The em, in the object's units.
    float size = 1;
    /// In ems: how far the letters swell (below Font::kReach), and the extra room between them.
    float weight = 0;
    float tracking = 0;

    std::optional<Bounds> VisibleBounds() const override;
    void Draw(Painter& painter) const override;

private:
    struct Glyph {
        std::shared_ptr<Texture> picture;
        Rect area;
    };
    /// Every world text's letters, made once a run: each takes milliseconds.
    struct Glyphs {
        std::map<std::pair<char32_t, float>, Glyph> byLetterAndWeight;
    };

    TextBlock Block() const;
    const Glyph& GlyphOf(char32_t letter) const;

    std::shared_ptr<const Mesh> square_;

    DESCRIBE(WorldText, (Drawable), text, size, weight, tracking)
};

}  // namespace engine
