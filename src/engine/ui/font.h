#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace engine {

/// A letter's shape as a distance field, from which it can be drawn sharply at any size and any thickness.
struct GlyphField {
    /// Alpha is 0.5 on the outline and falls to 0 at Font::kReach outside it. Empty for white space.
    Bitmap bitmap;
    /// What the bitmap covers, in ems from the pen on the baseline.
    Rect area;
};

/// The interface's one typeface. All lengths are in ems. Reach it with `System<Font>()`.
class Font {
public:
    static constexpr float kReach = 0.25f;
    static constexpr float kCapHeight = 0.7f;

    /// Throws if the font's file is missing.
    Font();
    ~Font();

    /// How far the pen moves from `letter` to `next`, which is 0 at the end of a text.
    float Advance(char32_t letter, char32_t next);
    /// Each letter's field is measured once, which takes milliseconds, and then kept.
    const GlyphField& Render(char32_t letter);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<char32_t, GlyphField> fields_;
};

}  // namespace engine
