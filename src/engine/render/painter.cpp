/*
 * Sends meshes, shadows and full-picture passes to OpenGL ES, setting the depth, culling and
 * blending state for each. Begin stores the view and environment and marks both surface shaders
 * stale, so it has to come before Draw and DrawShadow, which read that view. Draw goes through Use
 * for the values shared by a whole view and through Place for those of one object. Between calls
 * the depth function rests at GL_LEQUAL, and the passes that change it put it back.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

/// The software renderer's threads draw nothing until they are handed what has been sent. Handing it over
/// every so many triangles lets them draw the near things while the far ones are still being sent.
constexpr std::size_t kTrianglesPerHandOver = 3000;

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

Color Drained(const Color& color, float grayscale) {
    const float gray = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return Lerp(color, {gray, gray, gray, color.a}, grayscale);
}

/// Where the fog starts, and how fast it thickens from there.
Vec2 RampOf(const Fog& fog) {
    if (!fog.enabled) return {};
    if (fog.mode != FogMode::Linear) return {0, fog.density};
    return {fog.start, 1 / std::max(fog.end - fog.start, 1e-3f)};
}

void Place(Shader& shader, const Mat4& localToWorld) {
    const Vec3 x = localToWorld[0];
    const Vec3 y = localToWorld[1];
    const Vec3 z = localToWorld[2];
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // Unlike the inverse transpose, the cofactors exist for an object squashed flat.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    shader.Set("localToWorld", localToWorld);
    // The cofactor matrix is the inverse transpose times the determinant, so under a mirroring
    // scale such as (-1, 1, 1) it turns normals inwards until negated. Lengths are not kept: a
    // uniform scale of 2 makes normals 4 times as long.
    shader.Set("normalToWorld", Mat4(mirrors ? -cofactors : cofactors));
    // Mirroring reverses the winding on screen, so the front face has to flip too, or culling
    // would remove the wrong side.
    glFrontFace(mirrors ? GL_CCW : GL_CW);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Blended surfaces leave the depth buffer alone, so they can't hide what is drawn behind them
    // later.
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Additive) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// What an inset is taken to lie on when its edges are found. Middle grey tells light and dark edges alike
/// from the nothing around them.
constexpr Color kUnseenBackdrop{0.5f, 0.5f, 0.5f};

MeshData Tinted(MeshData mesh, const Color& color) {
    for (Vertex& vertex : mesh.vertices) vertex.color = color;
    return mesh;
}

}  // namespace

Painter::Painter()
    : plain_{Shader(shaders::kSurfaceVertex, shaders::kPlainFragment)},
      textured_{Shader(shaders::kSurfaceVertex, shaders::kTexturedFragment)},
      shadow_(shaders::kShadowVertex, shaders::kShadowFragment),
      gradient_(shaders::kFlatVertex, shaders::kPlainFragment),
      copyMarkingEdges_(shaders::kFlatVertex,
                        std::string(shaders::kLuma) + shaders::kCopyMarkingEdgesFragment),
      smooth_(shaders::kFlatVertex, std::string(shaders::kLuma) + shaders::kSmoothFragment),
      wholePicture_(Tinted(MakeQuad({2, 2}), kUnseenBackdrop)) {}

void Painter::Begin(const View& view, const Environment& environment) {
    view_ = view;
    environment_ = environment;
    plain_.isCurrent = false;
    textured_.isCurrent = false;
    glDepthFunc(GL_LEQUAL);
}

Shader& Painter::Use(Surface& surface) {
    Shader& shader = surface.shader;
    shader.Use();
    // Uniforms stay with their program, so only the first use after Begin uploads them. Nothing
    // that varies by mesh or material belongs below.
    if (std::exchange(surface.isCurrent, true)) return shader;

    const auto& [sky, fog, light, grayscale] = environment_;
    const Vec3 toSun = -Normalized(light.direction);
    shader.Set("worldToClip", view_->worldToClip);
    shader.Set("eye", view_->eye);
    shader.Set("forward", view_->forward);
    shader.Set("toSun", toSun);
    // Taking -forward as the way to the viewer gives one half vector for the whole picture instead
    // of one per pixel.
    shader.Set("halfway", Normalized(toSun - view_->forward));
    shader.Set("sunColor", light.color);
    shader.Set("ambientColor", light.ambient);
    shader.Set("fogColor", Drained(fog.color, grayscale));
    shader.Set("fogRamp", RampOf(fog));
    // The enumerator's number itself goes to the shader, so renumbering FogMode changes the fog.
    shader.Set("fogPower", static_cast<float>(fog.mode));
    return shader;
}

void Painter::Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld) {
    if (material.texture) material.texture->Bind();
    Shader& shader = Use(material.texture ? textured_ : plain_);
    Place(shader, localToWorld);
    shader.Set("tint", material.color);
    shader.Set("tiling", material.tiling);
    shader.Set("lit", material.lit ? 1.f : 0.f);
    shader.Set("fogged", material.fogged ? 1.f : 0.f);
    shader.Set("gloss", material.gloss);
    shader.Set("grayscale", std::max(material.grayscale, environment_.grayscale));
    // With the test off OpenGL writes no depth either, so an onTop surface leaves none even when
    // it is opaque.
    Switch(GL_DEPTH_TEST, !material.onTop);
    Switch(GL_CULL_FACE, !material.twoSided);
    SetBlend(material.EffectiveBlend());
    mesh.Draw();
    HandOverNowAndThen(mesh);
}

// The receiver must already have been drawn with the same localToWorld and have written its depth,
// or the equality test rejects its pixels.
void Painter::DrawShadow(const Mesh& receiver, const Mat4& localToWorld, const Mat4& worldToShadow,
                         const Color& color) {
    shadow_.Use();
    Place(shadow_, localToWorld);
    shadow_.Set("worldToClip", view_->worldToClip);
    shadow_.Set("worldToShadow", worldToShadow);
    // Transposing makes the matrix's third row readable as a column. It is the world direction in
    // which shadow z grows, away from the caster, so a row of (0, -1, 0) gives (0, 1, 0).
    shadow_.Set("toCaster", -glm::normalize(Vec3(glm::transpose(worldToShadow)[2])));
    shadow_.Set("color", Drained(color, environment_.grayscale));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    SetBlend(Blend::Transparent);
    // Only where the receiver itself is what was drawn.
    glDepthFunc(GL_EQUAL);
    receiver.Draw();
    glDepthFunc(GL_LEQUAL);
    HandOverNowAndThen(receiver);
}

void Painter::HandOverNowAndThen(const Mesh& drawn) {
    // Meshes of 1200 triangles cause a flush on the third, at 3600, and the count then restarts
    // from 0, not 600.
    trianglesSent_ += drawn.Data().indices.size() / 3;
    if (trianglesSent_ < kTrianglesPerHandOver) return;
    glFlush();
    trianglesSent_ = 0;
}

void Painter::DrawGradient(std::span<const Color> colors) {
    gradient_.Use();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(Blend::Opaque);
    BandsOf(colors).Draw();
}

void Painter::DrawBoundTexture(float alpha) {
    smooth_.Use();
    smooth_.Set("alpha", alpha);
    smooth_.Set("over", 0.f);
    PrepareForFlatDrawing();
    wholePicture_.Draw();
}

void Painter::DrawBoundTextureOn(std::span<const Color> colors) {
    const Mesh& bands = BandsOf(colors);
    glDisable(GL_CULL_FACE);
    SetBlend(Blend::Opaque);
    // The test is on with GL_ALWAYS because switching it off would also stop the depth writes that
    // mark the edges.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    copyMarkingEdges_.Use();
    bands.Draw();

    // Most pixels are no edge's, and the depth test spares them the smoothing: the bands lie at the far end.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    smooth_.Use();
    smooth_.Set("alpha", 1.f);
    smooth_.Set("over", 1.f);
    bands.Draw();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
}

// Rebuilds the mesh only when the drained colours differ from the last ones, so a change of
// grayscale counts too.
const Mesh& Painter::BandsOf(std::span<const Color> colors) {
    std::vector<Color> drained;
    for (const Color& color : colors) drained.push_back(Drained(color, environment_.grayscale));
    if (drained == bandColors_) return bands_;

    MeshData bands;
    // Three colours give rows at y = 1, 0 and -1. A single colour still needs two rows, and the
    // modulo below gives it to both.
    const auto last = static_cast<std::uint32_t>(std::max<std::size_t>(drained.size() - 1, 1));
    for (std::uint32_t row = 0; row <= last; ++row) {
        const float y = 1 - 2 * static_cast<float>(row) / static_cast<float>(last);
        const Color color = drained[row % drained.size()];
        for (const float x : {-1.f, 1.f}) bands.vertices.push_back({.position = {x, y, 1}, .color = color});
        if (row > 0) bands.AddQuad(2 * row - 2, 2 * row - 1, 2 * row + 1, 2 * row);
    }
    bands_.Set(std::move(bands));
    bandColors_ = std::move(drained);
    return bands_;
}

void Painter::PrepareForFlatDrawing() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(Blend::Transparent);
}

}  // namespace engine
