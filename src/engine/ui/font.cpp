/*
 * Opens the interface font with SDL_ttf, measures its letters and turns their shapes into distance
 * fields. Render draws a letter large, traces where its edge runs and stores in each texel how far
 * that edge is. Advances and fields are computed on first use and then kept, and their measures
 * are in ems, so one result serves every text size.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 112;
constexpr int kPixelsPerTexel = 2;
constexpr int kReachPixels = static_cast<int>(Font::kReach * kPixelsPerEm);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// How much a pixel is covered, less a half: positive inside the letter.
float Insideness(const SDL_Surface& glyph, int x, int y) {
    // Outside the surface nothing is covered, so a letter that touches its side still gets an edge
    // there.
    if (x < 0 || y < 0 || x >= glyph.w || y >= glyph.h) return -0.5f;
    const auto* row = static_cast<const Uint32*>(glyph.pixels) + std::ptrdiff_t{y} * (glyph.pitch / 4);
    return static_cast<float>(row[x] >> 24) / 255 - 0.5f;
}

/// The points, in pixels from the top left, where the letter's edge passes between two pixel centres.
std::vector<Vec2> TraceEdge(const SDL_Surface& glyph) {
    std::vector<Vec2> edge;
    // Starting at -1 compares the outermost pixels with the empty space around them. Looking only
    // right and down visits each pair of neighbours once.
    for (int y = -1; y < glyph.h; ++y) {
        for (int x = -1; x < glyph.w; ++x) {
            const float here = Insideness(glyph, x, y);
            for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
                const float there = Insideness(glyph, x + step.x, y + step.y);
                // The signs differ where the edge passes: with 0.3 here and -0.1 there, it lies
                // 0.75 of the way across. No value is exactly 0, as 255 has no whole half.
                if (here * there < 0)
                    edge.push_back(Vec2(x, y) + 0.5f + Vec2(step) * (here / (here - there)));
            }
        }
    }
    return edge;
}

Bitmap MeasureDistances(const SDL_Surface& glyph, const std::vector<Vec2>& edge, Vec2 corner,
                        glm::ivec2 size) {
    Bitmap field = Bitmap::Blank(size.x, size.y);
    for (int texel = 0; texel < size.x * size.y; ++texel) {
        const glm::ivec2 pixel =
            glm::ivec2(corner) + glm::ivec2(texel % size.x, texel / size.x) * kPixelsPerTexel;
        // A texel covers 2 x 2 pixels and its centre is the corner they share, so all four
        // together decide whether it is inside.
        const Vec2 centre = Vec2(pixel) + kPixelsPerTexel / 2.f;
        // Starting from the reach caps the distance, so texels further off end at exactly 0 or
        // 255. Squares are compared, and the root is taken once.
        float nearest = kReachPixels * kReachPixels;
        for (const Vec2& point : edge) nearest = std::min(nearest, glm::dot(point - centre, point - centre));

        float insideness = 0;
        for (const int part : {0, 1, 2, 3})
            insideness += Insideness(glyph, pixel.x + part % 2, pixel.y + part / 2);
        const float depth = std::copysign(std::sqrt(nearest), insideness) / kReachPixels;
        // The edge itself maps to 128, and half the reach inside to 191.
        field.pixels[texel * 4 + 3] = static_cast<std::uint8_t>(std::lround((depth + 1) / 2 * 255));
    }
    return field;
}

}  // namespace

struct Font::Face {
    Face() : font(TTF_Init() == 0 ? TTF_OpenFont(INTERFACE_FONT_FILE, kPixelsPerEm) : nullptr) {}
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    char32_t Known(char32_t letter) const { return TTF_GlyphIsProvided32(font, letter) ? letter : U'?'; }

    int Advance(char32_t letter) const {
        int advance = 0;
        TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    /// The font's pairs apply only to shaped text, so they are read off the width of a sample.
    int Kerning(char32_t letter, char32_t next) const {
        // The bars give both measurements the same ends, and the fifth element stays 0 to end the
        // string. If the sample is 200 pixels wide with kerning and 206 without, the result is -6.
        const std::array<Uint16, 5> sample{'|', static_cast<Uint16>(letter), static_cast<Uint16>(next), '|'};
        const auto width = [&](bool isKerned) {
            int pixels = 0;
            TTF_SetFontKerning(font, isKerned);
            TTF_SizeUNICODE(font, sample.data(), &pixels, nullptr);
            return pixels;
        };
        return width(true) - width(false);
    }

    TTF_Font* font;
};

Font::Font() : face_(std::make_unique<Face>()) {
    if (!face_->font) throw Error("The font cannot be opened: {}", TTF_GetError());
    TTF_SetFontHinting(face_->font, TTF_HINTING_NONE);
}

Font::~Font() = default;

float Font::Advance(char32_t letter, char32_t next) {
    // The letter fills the upper 32 bits of the key and its successor the lower, so each ordered
    // pair has its own entry.
    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{letter} << 32 | next);
    if (isNew) {
        const int kerning = next > U' ' ? face_->Kerning(face_->Known(letter), face_->Known(next)) : 0;
        entry->second = static_cast<float>(face_->Advance(face_->Known(letter)) + kerning) / kPixelsPerEm;
    }
    return entry->second;
}

const GlyphField& Font::Render(char32_t letter) {
    letter = face_->Known(letter);
    // The entry exists before anything is drawn, so a letter without ink, such as a space, keeps
    // an empty field and is not drawn again. Letters the font lacks share the entry of the
    // question mark.
    const auto [entry, isNew] = fields_.try_emplace(letter);
    if (!isNew) return entry->second;
    const Surface glyph(TTF_RenderGlyph32_Blended(face_->font, letter, {255, 255, 255, 255}),
                        SDL_FreeSurface);
    const std::vector<Vec2> edge = glyph ? TraceEdge(*glyph) : std::vector<Vec2>();
    if (edge.empty()) return entry->second;

    Rect ink{edge.front(), edge.front()};
    for (const Vec2& point : edge) ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
    // Rounded to whole pixels, so that the conversion to integers in MeasureDistances loses
    // nothing. The margin leaves room for the distances to run out.
    const Vec2 corner = glm::floor(ink.min) - float{kReachPixels};
    const Vec2 texels = glm::ceil((ink.max + float{kReachPixels} - corner) / float{kPixelsPerTexel});

    // The surface starts at the pen, or further left for a letter that reaches back.
    int overhang = 0;
    TTF_GlyphMetrics32(face_->font, letter, &overhang, nullptr, nullptr, nullptr, nullptr);
    const Vec2 pen(std::max(0, -overhang), TTF_FontAscent(face_->font));
    const Vec2 size = texels * float{kPixelsPerTexel} / float{kPixelsPerEm};
    // Pixels count down from the top and ems up from the baseline. With the corner at row 16, an
    // ascent of 100 and a field 112 pixels high, the top is at 84 / 112 = 0.75 and the bottom at
    // -0.25.
    const Vec2 min = (corner - pen) * Vec2(1, -1) / float{kPixelsPerEm} - Vec2(0, size.y);
    return entry->second = {MeasureDistances(*glyph, edge, corner, texels), {min, min + size}};
}

}  // namespace engine
