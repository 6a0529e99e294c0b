#include "engine/ui/quad_batch.h"

#include "engine/core/engine.h"
#include "engine/device/display.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
uniform vec2 uScreen;
out vec2 uv;
out vec4 color;
flat out vec2 edge;
void main() {
    uv = aUv;
    color = aColor;
    edge = aEdge;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentHead = R"(
uniform sampler2D uTexture;
uniform float uGray, uGlyph;
in vec2 uv;
in vec4 color;
flat in vec2 edge;
out vec4 result;
void main() {
    vec4 tint = vec4(color.rgb * color.a, color.a);
)";

constexpr const char* kSolid = "result = tint; }";

// Pictures, grey ones and glyphs: the software renderer works out both mixes on every pixel, which costs
// less than the memory that two more programs hold.
constexpr const char* kPicture = R"(
    vec4 texel = texture(uTexture, uv);
    vec4 picture = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), uGray), texel.a);
    result = mix(picture, vec4(clamp(texel.a * edge.x + edge.y, 0.0, 1.0)), uGlyph) * tint;
})";

// A shade gains saturation as it darkens, where a plain multiply would turn yellow to mud, and the darkest
// greys all end in the one ink that outlines the icons.
constexpr const char* kShaded = R"(
    const vec3 kInk = vec3(0.165, 0.137, 0.337);
    vec4 texel = texture(uTexture, uv);
    float light = 2.0 * texel.r / max(texel.a, 0.004) - 1.0;
    float dark = max(-light, 0.0);
    vec3 shade = color.rgb * mix(vec3(1.0), color.rgb, min(2.5 * dark, 1.0)) * (1.0 - 0.5 * dark);
    shade = mix(shade, kInk, clamp(2.2 * dark - 0.8, 0.0, 1.0));
    result = vec4(mix(shade, vec3(1.0), max(light, 0.0)), 1.0) * (texel.a * color.a);
})";

Shader MakeShader(const char* body) {
    return {kVertexShader, std::string(kFragmentHead) + body};
}

}  // namespace

QuadBatch::QuadBatch() : shaders_{MakeShader(kSolid), MakeShader(kPicture), MakeShader(kShaded)} {}

void QuadBatch::Add(const State& state, const std::array<QuadVertex, 4>& corners) {
    if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, indices_.size()});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(vertices_.size() + corner);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    runs_.back().indexCount = indices_.size() - runs_.back().firstIndex;
}

void QuadBatch::Flush() {
    if (runs_.empty()) return;
    buffer_.Upload(std::as_bytes(std::span(vertices_)), indices_);
    vertices_.clear();
    indices_.clear();
    for (const Run& run : std::exchange(runs_, {})) {
        const QuadKind kind = run.state.kind;
        Shader& shader = shaders_[kind == QuadKind::Solid ? 0 : kind == QuadKind::Shaded ? 2 : 1];
        shader.Use();
        shader.Set("uScreen", System<Display>().Size());
        shader.Set("uGray", kind == QuadKind::GrayPicture ? 1.f : 0.f);
        shader.Set("uGlyph", kind == QuadKind::Glyph ? 1.f : 0.f);
        if (run.state.texture) run.state.texture->Bind();
        SetScissor(run.state.clip);
        buffer_.Draw(run.firstIndex, run.indexCount);
    }
}

}  // namespace engine
