/*
 * Makes a sprite from a file's bytes, which hold either SVG text or an encoded bitmap. FromBytes()
 * tells them apart by the first character that is not blank. For SVG, a plain text search reads
 * the size and options from the opening tag, and the source is kept whole in the sprite; a missing
 * size or a malformed slice throws a FormatError.
 */
#include "engine/ui/sprite.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace engine {
namespace {

std::optional<std::string_view> FindAttribute(std::string_view tag, std::string_view name) {
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    tag.remove_prefix(start + opening.size());
    return tag.substr(0, tag.find('"'));
}

Edges ParseSlice(std::string_view text) {
    std::vector<float> borders;
    // An unreadable word becomes -1, so it fails the same check as a negative length.
    for (const std::string& word : Split(text, ' ')) borders.push_back(ParseNumber<float>(word).value_or(-1));
    if (borders.size() == 1) borders.resize(4, float{borders.front()});
    if (borders.size() != 4 || std::ranges::min(borders) < 0) {
        throw FormatError("data-slice: \"{}\" is not one length or four", text);
    }
    return {borders[0], borders[1], borders[2], borders[3]};
}

Sprite ReadSvg(std::string_view svg) {
    // Without an <svg> tag the root is empty, and the missing width throws below.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const auto length = [&](std::string_view name) {
        const float value = ParseNumber<float>(FindAttribute(root, name).value_or("")).value_or(0);
        // isnormal() turns away zero, infinity and NaN together; a missing attribute arrives as
        // zero.
        if (!std::isnormal(value) || value < 0) throw FormatError("{}: the <svg> needs a number here", name);
        return value;
    };
    Sprite sprite{.size = {length("width"), length("height")},
                  .isShaded = FindAttribute(root, "data-shaded") == "true",
                  .svg = std::string(svg)};
    if (const auto slice = FindAttribute(root, "data-slice")) sprite.slice = ParseSlice(*slice);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    return FromBytes(file.ReadText());
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes) {
    if (Trim(bytes).starts_with('<')) return std::make_shared<Sprite>(ReadSvg(bytes));
    Bitmap bitmap = Bitmap::Decode(bytes);
    // Taken before the bitmap is moved into the sprite.
    const Vec2 size(bitmap.width, bitmap.height);
    return std::make_shared<Sprite>(Sprite{.size = size, .bitmap = std::move(bitmap)});
}

}  // namespace engine
