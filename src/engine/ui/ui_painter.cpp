/*
 * Turns widgets' shapes into batched, textured quads in screen pixels. Select must come before a
 * widget's drawing: it stores the transform, clip, context and effect that the later calls read.
 * Sprites and glyphs are rasterised on first use into two atlases and found again through maps,
 * and every quad passes through Emit into the batch. BeginFrame discards stale sprite pictures, so
 * brushes must not be kept across it.
 */
#include "engine/ui/ui_painter.h"

#include "engine/device/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/font.h"
#include "engine/ui/interface_camera.h"

namespace engine {
namespace {

/// Sizes that are no longer shown pile up; past this many pixels the atlas starts afresh.
constexpr std::size_t kAtlasBudget = 24 << 20;
constexpr float kLongestRaster = 2048;
/// Wider pictures come in steps of a quarter octave, so that resizing one does not redraw it every frame.
constexpr float kWidestExactRaster = 256;
/// A picture may be shown this much larger than it was drawn.
constexpr float kTolerableZoom = 1.3f;

// The corners run from the bottom left to the top left, top right and bottom right, each paired
// with its place in the picture.
std::array<UiPainter::Corner, 4> CornersOf(const Rect& area, const Rect& part) {
    return {{{area.min, part.min},
             {{area.min.x, area.max.y}, {part.min.x, part.max.y}},
             {area.max, part.max},
             {{area.max.x, area.min.y}, {part.max.x, part.min.y}}}};
}

int RasterWidth(const Sprite& sprite, float pixelsPerUnit) {
    float width = sprite.size.x * pixelsPerUnit;
    // Rounding up means that the picture is shrunk rather than enlarged: 300 pixels has a log2 of
    // 8.23, which goes up to 8.25 and gives 304.
    if (width > kWidestExactRaster) width = std::exp2(std::ceil(std::log2(width) * 4) / 4);
    // This limits the longer side, not just the width: a 100 by 400 sprite gets at most 512 by
    // 2048.
    const float widest = kLongestRaster * std::min(1.f, sprite.size.x / sprite.size.y);
    return std::max(1, static_cast<int>(std::round(std::min(width, widest))));
}

}  // namespace

void UiPainter::BeginFrame() {
    // The map's regions point into the atlas's textures, so both are emptied together.
    if (spriteAtlas_.PixelCount() > kAtlasBudget) {
        spriteAtlas_.Clear();
        sprites_.clear();
        return;
    }
    // Textures can be let go only after a sprite has expired, so the usual frame stops here. One
    // that still holds a living sprite's picture is kept whole.
    if (std::erase_if(sprites_, [](const auto& entry) { return entry.second.sprite.expired(); }) == 0) return;
    std::unordered_set<const Texture*> kept;
    for (const auto& [key, raster] : sprites_) kept.insert(raster.region.texture);
    spriteAtlas_.Keep(kept);
}

void UiPainter::Select(const RectTransform& rect, const WidgetContext& context) {
    context_ = context;
    effect_ = rect.GetComponent<MeshEffect>();
    // A stopped effect counts as none, which spares Emit the check.
    if (effect_ && !effect_->IsRunning()) effect_ = nullptr;
    clip_ = {glm::round(InterfaceToScreen(context.clip.min)),
             glm::round(InterfaceToScreen(context.clip.max))};
    origin_ = InterfaceToScreen(Vec2(rect.Position()) * context.zoom + context.shift);
    // The columns are the screen steps for one local unit along x and y, with rotation, scale and
    // zoom included.
    axes_ = glm::mat2(rect.LocalToWorld()) * (context.zoom * System<Display>().Size().y / kInterfaceHeight);
    // The longer axis decides, so that an unevenly scaled widget has enough detail in both
    // directions.
    pixelsPerUnit_ = std::max(glm::length(axes_[0]), glm::length(axes_[1]));
    // Snapping to pixels suits a widget that is neither turned nor scaled away from its canvas; on
    // one in motion it would show as jitter.
    isAtRest_ = axes_[0].y == 0 && std::abs(pixelsPerUnit_ / context.pixelsPerUnit - 1) < 1e-4f;
}

bool UiPainter::IsVisible(const Rect& area) const {
    const Vec2 half = area.Size() / 2.f;
    // Half the size of the turned area's bounding box plus half the clip: the two overlap if their
    // centres are nearer than this on both axes. Near a corner, a turned area may pass without
    // really touching the clip.
    const Vec2 reach = glm::abs(axes_[0]) * half.x + glm::abs(axes_[1]) * half.y + clip_.Size() / 2.f;
    return pixelsPerUnit_ > 0 &&
           glm::all(glm::lessThan(glm::abs(ToScreen(area.Center()) - clip_.Center()), reach));
}

Brush UiPainter::SpriteBrush(const std::shared_ptr<Sprite>& sprite, float scale, Color color,
                             bool isGrayscale) {
    isGrayscale |= context_.isGrayscale;
    Brush brush{.color = Tinted(color, isGrayscale)};
    if (!sprite) return brush;
    brush.region = RegionOf(sprite, scale);
    brush.kind = isGrayscale ? QuadKind::GrayPicture : QuadKind::Picture;
    // Shading wins over the grey kind; the colour it is given has already been turned grey.
    if (sprite->isShaded) brush.kind = QuadKind::Shaded;
    return brush;
}

void UiPainter::DrawRect(const Brush& brush, const Rect& area, const Rect& part) {
    Emit(brush, CornersOf(area, part), isAtRest_);
}

void UiPainter::DrawQuad(const Brush& brush, const std::array<Corner, 4>& corners) {
    Emit(brush, corners, false);
}

void UiPainter::DrawGlyph(char32_t code, Vec2 pen, float size, float swell, Color color) {
    const Glyph& glyph = GlyphOf(code);
    const float pixelsPerEm = size * pixelsPerUnit_;
    // Blank characters such as spaces have no texture, and an em below one pixel would show
    // nothing legible.
    if (!glyph.region.texture || pixelsPerEm < 1) return;

    // The field's outer band is blank unless the letter swells into it.
    swell = std::min(swell, Font::kReach - 0.5f / pixelsPerEm);
    // The unused band is cut off, less one pixel for the edge, so that fewer transparent pixels
    // are drawn. The picture is trimmed by the same share below, or the letter would stretch.
    const float blank = std::max(0.f, Font::kReach - swell - 1 / pixelsPerEm);
    const Rect area{pen + (glyph.area.min + blank) * size, pen + (glyph.area.max - blank) * size};
    if (!IsVisible(area)) return;
    const Vec2 trim = blank / glyph.area.Size();
    // A slope and an offset for the field: with 0.5 at the letter's outline, value * x + y is the
    // distance in pixels inside the swollen outline, plus a half. It therefore passes 0.5 on that
    // outline.
    const Vec2 edge(2 * Font::kReach * pixelsPerEm, (swell - Font::kReach) * pixelsPerEm + 0.5f);
    DrawQuad({QuadKind::Glyph, glyph.region, Tinted(color, context_.isGrayscale), edge},
             CornersOf(area, {trim, 1.f - trim}));
}

void UiPainter::DrawModels(Transform& root) {
    // Quads batched so far must be drawn before the models, or they would land on top of them. The
    // models bypass the batch, so the clip it carries with each quad is set by hand.
    Flush();
    SetScissor(clip_);
    const Mat4 view =
        glm::scale(glm::translate(Mat4(1), {context_.shift, 0}), {context_.zoom, context_.zoom, 1});
    System<Renderer>().DrawSubtree(root, view, InterfaceProjection(), context_.alpha);
}

Color UiPainter::Tinted(Color color, bool isGrayscale) const {
    color.a *= context_.alpha;
    if (!isGrayscale) return color;
    // The weights add up to 1, so white stays white and greys keep their brightness.
    const float gray = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {gray, gray, gray, color.a};
}

void UiPainter::Emit(const Brush& brush, const std::array<Corner, 4>& corners, bool isSnapped) {
    // Off the half, or rounding errors would send the two sides of a centred picture different ways.
    constexpr float kRoundingBias = 0.49f;
    std::array<QuadVertex, 4> vertices;
    // The effect gets the corner's position in the widget's own space, so a gradient turns and
    // scales with the widget.
    std::ranges::transform(corners, vertices.begin(), [&](const Corner& corner) {
        const Vec2 position = ToScreen(corner.position);
        const Color color = effect_ ? effect_->ModifyColor(corner.position, brush.color) : brush.color;
        return QuadVertex{isSnapped ? glm::floor(position + kRoundingBias) : position,
                          glm::mix(brush.region.from, brush.region.to, corner.part), color, brush.edge};
    });
    batch_.Add({brush.kind, brush.region.texture, clip_}, vertices);
}

const AtlasRegion& UiPainter::RegionOf(const std::shared_ptr<Sprite>& sprite, float scale) {
    // Scale is mostly animated, so it counts only in whole doublings.
    const float zoom = pixelsPerUnit_ / context_.pixelsPerUnit;
    // A zoom of 1.3 or less gives 1, a zoom of 2 gives 2 and a zoom of 3 gives 4.
    const float detail = std::exp2(std::ceil(std::log2(std::max(1.f, zoom / kTolerableZoom))));
    // A bitmap has one picture for all sizes, stored under width 0.
    const int width = sprite->svg.empty() ? 0 : RasterWidth(*sprite, scale * context_.pixelsPerUnit * detail);
    const auto found = sprites_.find({sprite.get(), width});
    if (found != sprites_.end() && !found->second.sprite.expired()) return found->second.region;

    // The exact height goes to the atlas and the raster gets a row more than its whole part: 100
    // by 50 at width 33 is 16.5 high, on 17 rows.
    const Vec2 size = width > 0 ? sprite->size * (static_cast<float>(width) / sprite->size.x) : sprite->size;
    Bitmap bitmap =
        width > 0 ? Bitmap::DecodeSvg(sprite->svg, width, static_cast<int>(size.y) + 1) : sprite->bitmap;
    bitmap.Premultiply();
    // This also overwrites the entry of an expired sprite that had the same address.
    Raster& raster = sprites_[{sprite.get(), width}];
    raster = {sprite, spriteAtlas_.Add(std::move(bitmap), size)};
    return raster.region;
}

const UiPainter::Glyph& UiPainter::GlyphOf(char32_t code) {
    // A blank glyph is stored too, so that the font isn't asked for it again. References into this
    // map survive later insertions.
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    if (isNew) {
        const auto [bitmap, area] = System<Font>().Render(code);
        if (bitmap.width > 0) entry->second = {glyphAtlas_.Add(bitmap, {bitmap.width, bitmap.height}), area};
    }
    return entry->second;
}

}  // namespace engine
