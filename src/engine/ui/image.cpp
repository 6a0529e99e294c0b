/*
 * Turns a sprite, or a plain rectangle, into quads for the painter. Draw settles the area and the
 * scale, then takes one of three routes: a partial radial fill goes to DrawPie, a sliced sprite to
 * DrawSliced, and the rest to DrawCropped as a single patch. A horizontal or vertical fill only
 * shortens the shown rectangle, to which each patch is then cropped.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Draws the part of a patch that lies within `shown`.
void DrawCropped(UiPainter& painter, const Brush& brush, const Rect& area, const Rect& part,
                 const Rect& shown) {
    const Rect kept{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
    // Past this test the area has a size on both axes, so the division below never meets zero.
    if (kept.Size().x <= 0 || kept.Size().y <= 0) return;
    // Cuts the picture along with the patch: a patch 100 wide that keeps its first 25 shows the
    // first quarter of its part, unsqueezed.
    const auto partAt = [&](Vec2 point) {
        return glm::mix(part.min, part.max, (point - area.min) / area.Size());
    };
    painter.DrawRect(brush, kept, {partAt(kept.min), partAt(kept.max)});
}

void DrawSliced(UiPainter& painter, const Brush& brush, const Sprite& sprite, float scale, const Rect& area,
                const Rect& shown) {
    const Vec2 low(sprite.slice->left, sprite.slice->bottom);
    const Vec2 high(sprite.slice->right, sprite.slice->top);
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // The parts ignore `scale`. A border of 20 on a sprite of 100 covers 10 units at scale 0.5,
    // but still 0.2 of the picture.
    const std::array parts{Vec2(0), low / sprite.size, 1.f - high / sprite.size, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) DrawCropped(painter, brush, cell(cuts, x, y), cell(parts, x, y), shown);
    }
}

void DrawPie(UiPainter& painter, const Brush& brush, const Rect& area, float turns) {
    const auto corner = [&](Vec2 part) { return UiPainter::Corner{area.min + part * area.Size(), part}; };
    const auto rim = [&](float turn) {
        // Points beyond the fill collapse onto its end: at 0.3 turns the second quarter's 0.375
        // and 0.5 both land on 0.3.
        const float angle = glm::radians(360 * std::min(turn, turns));
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction from the circle out to the square:
        // 45 degrees gives (1, 1), the picture's corner.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        if (start >= turns) break;
        // The point half way through a quarter is the rectangle's corner, which a triangle would
        // cut off.
        painter.DrawQuad(brush, {corner(Vec2(0.5f)), rim(start), rim(start + 0.125f), rim(start + 0.25f)});
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Draw(UiPainter& painter) const {
    Rect area = GetRect().LocalRect();
    if (color.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0 || !painter.IsVisible(area)) return;

    float scale = 1;
    if (sprite && sprite->slice) {
        const Vec2 room = area.Size() / sprite->slice->Total();
        // Borders wider than the rectangle would make the cuts cross: a total of 40 in a width of
        // 30 limits the scale to 0.75.
        scale = std::min({sliceScale, room.x, room.y});
    } else if (sprite) {
        const Vec2 stretch = area.Size() / sprite->size;
        scale = preserveAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
        const Vec2 half = sprite->size * scale / 2.f;
        if (preserveAspect) area = {area.Center() - half, area.Center() + half};
    }
    const Brush brush = painter.SpriteBrush(sprite.Get(), scale, color, grayscale);

    Rect shown = area;
    if (fillAmount < 1) {
        if (fillMethod == FillMethod::Radial) return DrawPie(painter, brush, area, fillAmount);
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        shown.max[axis] = std::lerp(area.min[axis], area.max[axis], fillAmount);
    }
    if (sprite && sprite->slice) {
        DrawSliced(painter, brush, *sprite, scale, area, shown);
    } else {
        DrawCropped(painter, brush, area, kWholePicture, shown);
    }
}

}  // namespace engine
