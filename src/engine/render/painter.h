#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

struct Material;

/// Owns the shaders and puts triangles into the bound target, with premultiplied alpha.
class Painter {
public:
    Painter();

    /// Sets how the following calls see the world.
    void Begin(const View& view, const Environment& environment);
    const View& CurrentView() const { return *view_; }

    void Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld);
    /// Darkens what was already drawn of `receiver`. In shadow space the shadow is a disc of radius 1 that
    /// starts at z = 0 and has faded at z = 1.
    void DrawShadow(const Mesh& receiver, const Mat4& localToWorld, const Mat4& worldToShadow,
                    const Color& color);
    /// Fills the picture with evenly spaced colours, the first at the top, replacing what is there.
    void DrawGradient(std::span<const Color> colors);
    /// Lays the bound texture, which is as large as the picture, over it, with its hard edges smoothed.
    void DrawBoundTexture(float alpha);
    /// Replaces the picture with the bound texture laid on a gradient, its hard edges smoothed, and the
    /// depth.
    void DrawBoundTextureOn(std::span<const Color> colors);

    /// Leaves the state that flat drawing expects: blending on, depth test and culling off.
    static void PrepareForFlatDrawing();

private:
    /// A shader for meshes, and whether it has been told of the current view.
    struct Surface {
        Shader shader;
        bool isCurrent = false;
    };

    Shader& Use(Surface& surface);
    void HandOverNowAndThen(const Mesh& drawn);
    /// The gradient of `colors`, drained, as a mesh over the whole picture.
    const Mesh& BandsOf(std::span<const Color> colors);

    std::optional<View> view_;
    Environment environment_;
    Surface plain_;
    Surface textured_;
    Shader shadow_;
    Shader gradient_;
    Shader copyMarkingEdges_;
    Shader smooth_;
    Mesh bands_;
    /// What `bands_` shows, drained.
    std::vector<Color> bandColors_;
    Mesh wholePicture_;
    /// Since the driver was last told to get on with drawing.
    std::size_t trianglesSent_ = 0;
};

}  // namespace engine
