#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gpu.h"

namespace engine {

/// A picture on the graphics card, with depth, that can be drawn into and read as a texture that
/// is sampled linearly and clamped at its edges. Rectangles are whole pixels from its bottom left.
class RenderTarget {
public:
    /// Directs drawing here. A new size loses the content.
    void Bind(glm::ivec2 size);
    void BindAsTexture() const;
    void CopyToWindow(glm::ivec2 origin) const;
    Bitmap Read() const;

private:
    void Allocate();

    glm::ivec2 size_;
    GlName framebuffer_;
    GlName color_;
    GlName depth_;
};

/// The rectangle that drawing is confined to, if any.
std::optional<Rect> CurrentScissor();
void SetScissor(const std::optional<Rect>& area);

}  // namespace engine
