/*
 * Copies small bitmaps, each with a border, onto a shared page in shelves from left to right, and
 * gives a bitmap with a longer side its own texture. The textures sit in a list, so the pointers
 * held by regions and by `page_` survive when others are added or removed.
 */
#include "engine/ui/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSize = 512;
constexpr int kLargestShared = kPageSize / 2;
constexpr int kChannels = 4;
/// The interface's painter, and so its atlases, end with the run.
constexpr Texture::Sampling kSampling{.isCardOnly = true};

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap bordered = Bitmap::Blank(bitmap.width + 2, bitmap.height + 2);
    auto out = bordered.pixels.begin();
    for (int y = -1; y <= bitmap.height; ++y) {
        const std::ptrdiff_t stride = std::ptrdiff_t{bitmap.width} * kChannels;
        // The clamp makes the rows above and below repeat the first and the last: a bitmap 3 high
        // is read as rows 0, 0, 1, 2, 2. It needs at least one pixel each way.
        const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * stride;
        out = std::copy_n(row, kChannels, out);
        out = std::copy_n(row, stride, out);
        out = std::copy_n(row + stride - kChannels, kChannels, out);
    }
    return bordered;
}

AtlasRegion RegionOf(const Texture& texture, Vec2 topLeft, Vec2 size) {
    const Vec2 whole = texture.Size();
    // These coordinates count downwards from the top, so the bottom left corner has the larger y.
    return {&texture, (topLeft + Vec2(0, size.y)) / whole, (topLeft + Vec2(size.x, 0)) / whole};
}

}  // namespace

AtlasRegion Atlas::Add(Bitmap bitmap, Vec2 used) {
    if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
        return RegionOf(textures_.emplace_back(std::move(bitmap), kSampling), {0, 0}, used);
    }
    const Bitmap patch = WithBorder(bitmap);
    // A patch 20 wide no longer fits at x = 500, so it starts a shelf below the tallest patch of
    // the last one.
    if (cursor_.x + patch.width > kPageSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    // A patch is at most 258 on a side, border included, so it fits on a fresh page. A page that
    // is left stays in the list for its regions.
    if (!page_ || cursor_.y + patch.height > kPageSize) {
        // Nothing samples a page outside what was written to it, so it needs no pixels of its own.
        page_ = &textures_.emplace_back(Bitmap{.width = kPageSize, .height = kPageSize}, kSampling);
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    page_->Write(cursor_.x, cursor_.y, patch);
    const AtlasRegion region = RegionOf(*page_, cursor_ + 1, used);
    cursor_.x += patch.width;
    shelfHeight_ = std::max(shelfHeight_, patch.height);
    return region;
}

std::size_t Atlas::PixelCount() const {
    std::size_t count = 0;
    for (const Texture& texture : textures_) count += std::size_t(texture.Size().x) * texture.Size().y;
    return count;
}

void Atlas::Clear() {
    textures_.clear();
    // With no page, the next Add makes one and resets the cursor and the shelf.
    page_ = nullptr;
}

void Atlas::Keep(const std::unordered_set<const Texture*>& textures) {
    if (page_ && !textures.contains(page_)) page_ = nullptr;
    textures_.remove_if([&](const Texture& texture) { return !textures.contains(&texture); });
}

}  // namespace engine
