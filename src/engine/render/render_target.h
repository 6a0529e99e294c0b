#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gpu.h"

namespace engine {

/// Depth on the graphics card for the render targets that share it: what one target leaves in it is lost once
/// another is drawn into.
class DepthBuffer {
public:
    /// Attaches it to the bound framebuffer, unless it already is there at this size. A new size loses the
    /// content.
    void AttachAt(glm::ivec2 size, int& attached);

private:
    glm::ivec2 size_;
    GlName buffer_;
    /// Tells the buffers apart that it has had.
    int generation_ = 0;
};

/// A picture on the graphics card, with depth, that can be drawn into and read as a texture that
/// is sampled linearly and clamped at its edges. Rectangles are whole pixels from its bottom left.
class RenderTarget {
public:
    explicit RenderTarget(DepthBuffer& depth) : depth_(depth) {}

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
    DepthBuffer& depth_;
    /// The generation of the depth that is attached.
    int attachedDepth_ = 0;
};

/// The rectangle that drawing is confined to, if any.
std::optional<Rect> CurrentScissor();
void SetScissor(const std::optional<Rect>& area);

}  // namespace engine
