/*
 * Manages an offscreen picture and the depth buffer it borrows, and reads and sets the scissor.
 * Bind comes first: it makes the framebuffer and colour texture on first use or at a new size,
 * then has the shared DepthBuffer attach itself. Copying, reading and sampling use what Bind made.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/errors.h"

namespace engine {

// The caller keeps `attached` for its own framebuffer, which must be bound. A new buffer raises
// the generation, so other targets that share it see a mismatch and attach again at their next
// Bind. Sharing targets of different sizes remake the buffer at each switch.
void DepthBuffer::AttachAt(glm::ivec2 size, int& attached) {
    if (size != size_ || !buffer_) {
        size_ = size;
        buffer_.Create<glGenRenderbuffers, glDeleteRenderbuffers>();
        glBindRenderbuffer(GL_RENDERBUFFER, *buffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        ++generation_;
    }
    if (attached == generation_) return;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *buffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a picture of {}x{}.", size.x, size.y);
    }
    attached = generation_;
}

void RenderTarget::Bind(glm::ivec2 size) {
    if (size != size_ || !framebuffer_) {
        size_ = size;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer_);
    depth_.AttachAt(size, attachedDepth_);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Allocate() {
    framebuffer_.Create<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer_);
    color_.Create<glGenTextures, glDeleteTextures>();
    BindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *color_, 0);
    // The new framebuffer has no depth yet. Generations in use start at 1, so zero forces an
    // attachment and with it the check for completeness.
    attachedDepth_ = 0;
}

void RenderTarget::BindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D, *color_);
}

// Copies into whichever framebuffer is bound for drawing, so the caller binds the window first. A
// scissor in force limits the copy.
void RenderTarget::CopyToWindow(glm::ivec2 origin) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, origin.x + size_.x, origin.y + size_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap = Bitmap::Blank(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *framebuffer_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    const auto row = [&](std::ptrdiff_t y) { return bitmap.pixels.begin() + y * size_.x * 4; };
    // OpenGL returns the bottom row first, so rows trade places end to end. With 5 rows, 0 and 1
    // swap with 4 and 3, and row 2 stays.
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

std::optional<Rect> CurrentScissor() {
    if (!glIsEnabled(GL_SCISSOR_TEST)) return std::nullopt;
    glm::ivec4 box;
    glGetIntegerv(GL_SCISSOR_BOX, &box.x);
    return Rect{{box.x, box.y}, {box.x + box.z, box.y + box.w}};
}

void SetScissor(const std::optional<Rect>& area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min = area->min;
    const glm::ivec2 size = area->Size();
    glEnable(GL_SCISSOR_TEST);
    // Fractions were cut off above. The corner may be negative, but OpenGL refuses a negative
    // size.
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace engine
