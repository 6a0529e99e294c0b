#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/ui/atlas.h"
#include "engine/ui/quad_batch.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

/// What a shape is filled with. It is good for one widget's drawing.
struct Brush {
    QuadKind kind = QuadKind::Solid;
    AtlasRegion region;
    Color color;
    Vec2 edge;
};

/// What widgets draw with. Shapes are given in the widget's own space, and get its context applied.
class UiPainter {
public:
    struct Corner {
        Vec2 position;
        /// In fractions of the brush's picture, from its bottom left.
        Vec2 part;
    };

    void BeginFrame();
    /// What follows is drawn for this rectangle.
    void Select(const RectTransform& rect, const WidgetContext& context);
    void Flush() { batch_.Flush(); }

    bool IsVisible(const Rect& area) const;
    /// For a sprite shown at `scale` times its own size. No sprite gives a solid colour.
    Brush SpriteBrush(const std::shared_ptr<Sprite>& sprite, float scale, Color color, bool isGrayscale);

    /// At rest, its edges fall on whole pixels.
    void DrawRect(const Brush& brush, const Rect& area, const Rect& part);
    void DrawQuad(const Brush& brush, const std::array<Corner, 4>& corners);
    /// `swell` thickens it on each side, in ems.
    void DrawGlyph(char32_t code, Vec2 pen, float size, float swell, Color color);
    /// The meshes, lines and particles below `root`, as the interface camera sees them.
    void DrawModels(Transform& root);

private:
    struct Glyph {
        AtlasRegion region;
        Rect area;
    };
    struct Raster {
        /// A picture is drawn again for a sprite that comes anew at the same address.
        std::weak_ptr<const Sprite> sprite;
        AtlasRegion region;
    };

    Vec2 ToScreen(Vec2 local) const { return origin_ + axes_ * local; }
    Color Tinted(Color color, bool isGrayscale) const;
    void Emit(const Brush& brush, const std::array<Corner, 4>& corners, bool isSnapped);
    const AtlasRegion& RegionOf(const std::shared_ptr<Sprite>& sprite, float scale);
    const Glyph& GlyphOf(char32_t code);

    QuadBatch batch_;
    Atlas spriteAtlas_;
    Atlas glyphAtlas_;
    /// By sprite and width in pixels. Holding no sprite lets the assets let go of one, and then its pictures.
    std::map<std::pair<const Sprite*, int>, Raster> sprites_;
    std::unordered_map<char32_t, Glyph> glyphs_;

    // Of the selected widget; lengths are screen pixels.
    WidgetContext context_;
    const MeshEffect* effect_ = nullptr;
    Rect clip_;
    Vec2 origin_;
    glm::mat2 axes_;
    float pixelsPerUnit_ = 1;
    bool isAtRest_ = false;
};

}  // namespace engine
