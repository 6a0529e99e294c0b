#pragma once

#include <cstddef>
#include <list>
#include <unordered_set>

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
    /// The region lasts until Clear, or until Keep leaves out its texture. `used` is how much of the bitmap,
    /// from its top left, the picture covers.
    AtlasRegion Add(Bitmap bitmap, Vec2 used);
    std::size_t PixelCount() const;
    void Clear();
    /// Drops every texture but these.
    void Keep(const std::unordered_set<const Texture*>& textures);

private:
    std::list<Texture> textures_;
    /// Pictures fill it in shelves, from the top left.
    Texture* page_ = nullptr;
    glm::ivec2 cursor_;
    int shelfHeight_ = 0;
};

}  // namespace engine
