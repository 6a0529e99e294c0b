/*
 * Draws a label in the scene as one textured quad per visible letter. Block typesets the text
 * afresh on each call, and both the bounds and Draw centre the result on the object. GlyphOf makes
 * a letter's texture on first use and keeps it in a cache shared through System, which is why a
 * const Draw can fill it.
 */
#include "engine/ui/world_text.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/painter.h"
#include "engine/render/primitives.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

/// Turns a distance field into white with premultiplied coverage, soft over about one texel.
Bitmap Filled(Bitmap field, float weight) {
    constexpr int kSharpness = 20;
    // Weight 0 puts the edge at 128, and half of kReach moves it out to 64.
    const int edge = static_cast<int>(128 * (1 - weight / Font::kReach));
    for (size_t i = 0; i < field.pixels.size(); i += 4) {
        // With the edge at 128, a field value of 121 gives 0, 128 gives 128 and 135 gives 255. The
        // alpha is read before all four channels are overwritten.
        const int coverage = std::clamp((field.pixels[i + 3] - edge) * kSharpness + 128, 0, 255);
        std::fill_n(&field.pixels[i], 4, static_cast<std::uint8_t>(coverage));
    }
    return field;
}

}  // namespace

WorldText::WorldText() : square_(std::make_shared<Mesh>(MakeQuad(Vec2(1)))) {
    material.blend = Blend::Transparent;
    material.lit = false;
}

std::optional<Bounds> WorldText::VisibleBounds() const {
    if (text.empty()) return std::nullopt;
    const Vec3 half(Block().size / 2.0f, 0);
    return Bounds{-half, half}.Transformed(GetTransform().LocalToWorld());
}

void WorldText::Draw(Painter& painter) const {
    const TextBlock block = Block();
    // From the centre: a block 4 wide and 2 high starts at (-2, 1).
    const Vec2 topLeft = block.size * Vec2(-0.5f, 0.5f);
    Material ink = material;
    for (const TextBlock::Letter& letter : block.letters) {
        const Glyph& glyph = GlyphOf(letter.code);
        if (!glyph.picture) continue;
        ink.texture = glyph.picture;
        const Vec3 center(topLeft + letter.pen + glyph.area.Center() * letter.size, 0);
        // Moving before scaling keeps the offset in the object's units, unaffected by the letter's
        // size.
        const Mat4 placed = glm::translate(GetTransform().LocalToWorld(), center);
        painter.Draw(*square_, ink, glm::scale(placed, Vec3(glyph.area.Size() * letter.size, 1)));
    }
}

TextBlock WorldText::Block() const {
    // Rich text is off, so the text is parsed without tags.
    return Typeset(ParseText(text, false), {.size = size, .tracking = tracking, .alignment = 0.5f});
}

const WorldText::Glyph& WorldText::GlyphOf(char32_t letter) const {
    // The weight is part of the key because it is baked into the texture; each new value makes
    // another set of letters.
    const auto [entry, isNew] = System<Glyphs>().byLetterAndWeight.try_emplace({letter, weight});
    if (!isNew) return entry->second;
    const GlyphField& field = System<Font>().Render(letter);
    if (!field.bitmap.pixels.empty()) {
        entry->second = {
            std::make_shared<Texture>(Filled(field.bitmap, weight), Texture::Sampling{.mipmaps = true}),
            field.area};
    }
    return entry->second;
}

}  // namespace engine
