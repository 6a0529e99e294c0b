#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/environment.h"
#include "engine/render/painter.h"
#include "engine/render/primitives.h"
#include "engine/render/render_target.h"

namespace engine {

class BlobShadow;
class Camera;
class Drawable;
class Transform;

/// Draws the run as it stands, and changes nothing in it. Reach it with `System<Renderer>()`.
/// OpenGL is left alone until the first frame is drawn.
class Renderer {
public:
    Environment environment;
    /// Fires after the world is drawn, for the interface. The viewport is the game view, blending is on for
    /// premultiplied alpha, and the depth test, culling and the scissor are off.
    Event<> overlay;

    /// Draws what the main camera sees, then the overlay, into a picture the size of the Display.
    void DrawFrame();
    /// Draws a frame and fetches it.
    Bitmap Capture();
    /// Puts the last frame into the window, with bars around it.
    void CopyToWindow(glm::ivec2 origin) const;
    /// Waits until the graphics card has done all it was told to.
    static void Finish();

    /// From within `overlay`: lays the meshes, lines and particles of `root` and below over what is there,
    /// whatever their layer, in the default light and inside the current scissor. It leaves the state as
    /// `overlay` describes it, the scissor aside, but with another shader, texture and buffer bound.
    void DrawSubtree(const Transform& root, const Mat4& worldToEye, const Mat4& projection, float alpha = 1);

private:
    struct Item {
        const Drawable* drawable;
        /// The pixels that it may touch.
        Rect cover;
        float depth;
        bool isOpaque;
        /// Settles ties, so that equally distant things never flicker.
        std::size_t arrival;
    };

    /// Those that can be seen, in the order to draw them in.
    static std::vector<Item> Arrange(const std::vector<Drawable*>& drawables, const View& view);
    static Rect CoverOf(const std::vector<Item>& items);

    /// The driver readies itself for a way of drawing the first time it is asked for it, which would stall
    /// the frame that first shows a line or a word. So each frame after the first draws one pixel, soon
    /// cleared, with the next of the ways that a world's materials can ask for, until all are ready.
    void RehearseNext();
    void DrawWorld(const Camera& camera);
    void DrawItems(std::span<const Item> items);
    void DrawShadow(const BlobShadow& shadow, std::span<const Item> opaqueItems);

    glm::ivec2 size_;
    Painter painter_;
    std::size_t framesDrawn_ = 0;
    /// Without a texture, and with each way in which textures are sampled.
    std::array<std::shared_ptr<Texture>, 4> rehearsalTextures_{
        nullptr, std::make_shared<Texture>(Bitmap::Blank(60, 68)),
        std::make_shared<Texture>(Bitmap::Blank(60, 68), Texture::Sampling{.repeat = true, .mipmaps = true}),
        std::make_shared<Texture>(Bitmap::Blank(60, 68), Texture::Sampling{.mipmaps = true})};
    Mesh rehearsalCover_{MakeQuad({2, 2})};
    /// Each target's depth is spent before the other is drawn into.
    DepthBuffer depth_;
    RenderTarget frame_{depth_};
    RenderTarget solids_{depth_};
};

}  // namespace engine
