/*
 * Draws a frame offscreen, then copies it to the window on request. DrawFrame fills `frame_` with
 * the world and then the overlay. Drawables go into `solids_` over transparent nothing and are
 * laid on `frame_` as a texture, both for the world and for a subtree. Arrange picks and sorts
 * them, and DrawItems relies on that order to fit shadows between opaque and blended things. The
 * scissor is shared state, so the steps here set it and put it back with care.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/core/console.h"
#include "engine/device/display.h"
#include "engine/device/graphics_context.h"
#include "engine/render/atmosphere.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

constexpr Color kBarColor{0.09f, 0.07f, 0.22f};
constexpr Color kNothing{0, 0, 0, 0};
constexpr Bounds kShadowSpace{{-1, -1, -0.1f}, {1, 1, 1}};
// A margin in pixels that is cleared around a subtree, because `solids_` may still hold earlier
// drawing there.
constexpr Vec2 kSmoothingReach{5, 5};

void Clear(const Color& color, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    glClearColor(color.r, color.g, color.b, color.a);
    // Clearing depth obeys the depth mask, so a draw that had switched depth writing off would
    // leave old depth behind.
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

// The boxes meet if the larger minimum is at most the smaller maximum on every axis. Boxes that
// merely touch count.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

}  // namespace

void Renderer::DrawFrame() {
    System<GraphicsContext>();
    size_ = System<Display>().Size();
    if (framesDrawn_++ > 0) RehearseNext();
    SetScissor(std::nullopt);
    frame_.Bind(size_);
    if (const Camera* camera = Camera::Main()) {
        DrawWorld(*camera);
    } else {
        Clear(kBarColor);
    }
    Painter::PrepareForFlatDrawing();
    LogFailureOf(overlay);
    // An overlay that fails is logged and may have left its scissor set.
    SetScissor(std::nullopt);
}

// Gives each pairing of rehearsal texture and blend its first draw, one a frame, in a single pixel
// of `solids_` that is wiped at once.
void Renderer::RehearseNext() {
    constexpr std::array kBlends{std::pair(Blend::Opaque, false), std::pair(Blend::Transparent, false),
                                 std::pair(Blend::Additive, false), std::pair(Blend::Transparent, true),
                                 std::pair(Blend::Additive, true)};
    // The count is 2 in the second frame, the first to get here, so this starts at 0. Rehearsal 7
    // takes texture 1 and blend 2.
    const std::size_t rehearsal = framesDrawn_ - 2;
    if (rehearsal >= rehearsalTextures_.size() * kBlends.size()) return;

    const auto [blend, onTop] = kBlends[rehearsal % kBlends.size()];
    const Material material{
        .texture = rehearsalTextures_[rehearsal / kBlends.size()], .blend = blend, .onTop = onTop};
    painter_.Begin(View(Mat4(1), Mat4(1), size_, {{}, size_}), {});
    solids_.Bind(size_);
    SetScissor(Rect{{}, {1, 1}});
    painter_.Draw(rehearsalCover_, material, Mat4(1));
    Clear(kNothing, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::DrawWorld(const Camera& camera) {
    const auto& stage = System<Stage>();
    // A copy, so that the background and grayscale filled in here last for this frame only.
    Environment surroundings = environment;
    if (surroundings.sky.colors.empty()) surroundings.sky.colors = {camera.background};
    for (const GrayscaleEffect* effect : stage.grayscaleEffects) {
        surroundings.grayscale = std::max(surroundings.grayscale, effect->Strength());
    }
    const View view(camera.WorldToEye(), camera.Projection(), size_, {{}, size_});
    painter_.Begin(view, surroundings);

    std::vector<Drawable*> shown = stage.drawables;
    std::erase_if(shown, [&](const Drawable* drawable) {
        // Keeps a drawable if the bit of its layer is set: mask 0b101 shows layers 0 and 2 and
        // hides layer 1.
        return (camera.cullingMask >> drawable->Object().layer & 1) == 0;
    });
    const std::vector<Item> items = Arrange(shown, view);

    // The world is drawn over nothing, and laid on the sky as its edges are smoothed. Above everything the
    // sky goes in plain.
    const float skyline = items.empty() ? 0 : CoverOf(items).max.y;
    // With no items the skyline is 0 and the sky fills the frame. In a frame 600 high with a
    // skyline of 350, rows from 350 up get plain sky and those below go through `solids_`.
    SetScissor(Rect{{0, skyline}, size_});
    painter_.DrawGradient(surroundings.sky.colors);
    if (!items.empty()) {
        const Rect area{{}, {size_.x, skyline}};
        solids_.Bind(size_);
        // Under a scissor, clearing is as slow as drawing.
        SetScissor(std::nullopt);
        Clear(kNothing, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetScissor(area);
        DrawItems(items);
        frame_.Bind(size_);
        solids_.BindAsTexture();
        painter_.DrawBoundTextureOn(surroundings.sky.colors);
    }
    SetScissor(std::nullopt);
}

// Draws a branch of the scene over what `frame_` already holds, faded by `alpha`. It uses the size
// set by DrawFrame, respects the scissor it finds, and leaves that scissor and `frame_` in force.
void Renderer::DrawSubtree(const Transform& root, const Mat4& worldToEye, const Mat4& projection,
                           float alpha) {
    const std::optional<Rect> scissor = CurrentScissor();
    const Vec2 size = size_;
    const Rect open =
        scissor ? Rect{glm::max(scissor->min, 0.f), glm::min(scissor->max, size)} : Rect{{}, size};
    const View view(worldToEye, projection, size, open);
    const std::vector<Item> items = Arrange(root.Object().GetComponentsInChildren<Drawable>(), view);
    if (items.empty()) return;

    const Rect area = CoverOf(items);
    painter_.Begin(view, {});
    solids_.Bind(size_);
    // Smoothing reads a few pixels beyond what is drawn.
    SetScissor(Rect{area.min - kSmoothingReach, area.max + kSmoothingReach});
    Clear(kNothing, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetScissor(area);
    DrawItems(items);
    frame_.Bind(size_);
    solids_.BindAsTexture();
    painter_.DrawBoundTexture(alpha);
    SetScissor(scissor);
}

std::vector<Renderer::Item> Renderer::Arrange(const std::vector<Drawable*>& drawables, const View& view) {
    std::vector<Item> items;
    for (const Drawable* drawable : drawables) {
        const std::optional<Bounds> bounds = drawable->IsRunning() ? drawable->VisibleBounds() : std::nullopt;
        const std::optional<Rect> cover = bounds ? view.Cover(*bounds) : std::nullopt;
        if (!cover) continue;
        const bool isOpaque = drawable->material.EffectiveBlend() == Blend::Opaque;
        items.push_back({drawable, *cover, view.DepthOf(bounds->Center()), isOpaque, items.size()});
    }
    // Opaque things go from near to far, so that what they hide is never shaded.
    std::ranges::sort(items, {}, [](const Item& item) {
        // False sorts before true, so opaque items lead. Blended ones follow by sorting order,
        // then from far to near: depths 3 and 8 become -3 and -8, and 8 is drawn first. Arrival
        // settles ties, as the sort is not stable.
        return item.isOpaque ? std::tuple(false, 0, item.depth, item.arrival)
                             : std::tuple(true, item.drawable->sortingOrder, -item.depth, item.arrival);
    });
    return items;
}

// Needs at least one item; both callers check first.
Rect Renderer::CoverOf(const std::vector<Item>& items) {
    Rect all = items.front().cover;
    for (const Item& item : items)
        all = {glm::min(all.min, item.cover.min), glm::max(all.max, item.cover.max)};
    return all;
}

void Renderer::DrawItems(std::span<const Item> items) {
    const auto draw = [this](const Item& item) { LogFailureOf([&] { item.drawable->Draw(painter_); }); };
    // A binary search, which works only because Arrange put all opaque items first.
    const auto firstBlended = std::ranges::partition_point(items, &Item::isOpaque);
    std::for_each(items.begin(), firstBlended, draw);
    // Shadows fall on opaque items alone and must precede the blended ones, which would otherwise
    // be darkened where they lie in front.
    for (const BlobShadow* shadow : System<Stage>().shadows)
        DrawShadow(*shadow, {items.begin(), firstBlended});
    std::for_each(firstBlended, items.end(), draw);
}

// Draws each receiving mesh that the shadow's box may touch once more, confined to the part of the
// screen that the box covers.
void Renderer::DrawShadow(const BlobShadow& shadow, std::span<const Item> opaqueItems) {
    const Mat4 shadowToWorld = shadow.ShadowToWorld();
    const Bounds reach = kShadowSpace.Transformed(shadowToWorld);
    const std::optional<Rect> cover = painter_.CurrentView().Cover(reach);
    if (!cover) return;

    const std::optional<Rect> scissor = CurrentScissor();
    SetScissor(cover);
    for (const Item& item : opaqueItems) {
        const auto* receiver = dynamic_cast<const MeshRenderer*>(item.drawable);
        if (!receiver || !receiver->receivesShadows || !Overlap(receiver->WorldBounds(), reach)) continue;
        painter_.DrawShadow(*receiver->GetMesh(), receiver->GetTransform().LocalToWorld(),
                            glm::inverse(shadowToWorld), shadow.color);
    }
    SetScissor(scissor);
}

Bitmap Renderer::Capture() {
    DrawFrame();
    return frame_.Read();
}

void Renderer::CopyToWindow(glm::ivec2 origin) const {
    // This makes the window the target of the copy. Clearing it first colours whatever the frame
    // does not cover.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(kBarColor);
    frame_.CopyToWindow(origin);
}

void Renderer::Finish() {
    glFinish();
}

}  // namespace engine
