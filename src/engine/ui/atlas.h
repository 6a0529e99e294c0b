#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/gpu.h"

namespace engine {

/// A picture within a texture.
struct AtlasRegion {
    const Texture* texture = nullptr;
    /// The texture coordinates of its bottom left and top right corners.
    Vec2 from;
    Vec2 to;
};

/// Packs small pictures into shared textures, so that they can be drawn together.
class Atlas {
public:
    /// The region lasts until Clear. `used` is how much of the bitmap, from its top left, the picture covers.
    AtlasRegion Add(const Bitmap& bitmap, Vec2 used);
    std::size_t PixelCount() const;
    void Clear();

private:
    std::deque<Texture> textures_;
    /// Pictures fill it in shelves, from the top left.
    Texture* page_ = nullptr;
    glm::ivec2 cursor_;
    int shelfHeight_ = 0;
};

}  // namespace engine
