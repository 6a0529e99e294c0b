#pragma once

// The software renderer pays for every instruction of every pixel, so whatever can be is done per vertex.

namespace engine::shaders {

inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 worldToClip, localToWorld, normalToWorld;
uniform vec4 tint, sunColor, ambientColor, fogColor;
uniform vec3 eye, forward, toSun, halfway;
uniform vec2 tiling, fogRamp;
uniform float lit, gloss, grayscale, fogged, fogPower;
out vec4 shade;
out vec2 texel;
out vec3 haze;
invariant gl_Position;

void main() {
    vec4 world = localToWorld * vec4(position, 1);
    gl_Position = worldToClip * world;

    vec3 facing = mat3(normalToWorld) * normal;
    facing /= max(length(facing), 1e-12);
    vec3 light = mix(ambientColor.rgb, sunColor.rgb, clamp(0.5 + 0.62 * dot(facing, toSun), 0.0, 1.0));
    vec4 paint = color * tint;
    vec3 rgb = paint.rgb * mix(vec3(1), light, lit) + lit * gloss * pow(max(dot(facing, halfway), 0.0), 14.0);
    rgb = mix(rgb, vec3(dot(rgb, vec3(0.299, 0.587, 0.114))), grayscale);

    float depth = max(dot(world.xyz - eye, forward) - fogRamp.x, 0.0) * fogRamp.y * fogged;
    float fog = fogPower == 0.0 ? min(depth, 1.0) : 1.0 - exp(-pow(depth, fogPower));
    haze = fogColor.rgb * fog * paint.a;
    shade = vec4(min(rgb, 1.0) * (1.0 - fog) * paint.a + haze, paint.a);
    texel = vec2(uv.x, 1.0 - uv.y) * tiling;
})";

inline constexpr const char* kTexturedFragment = R"(
uniform sampler2D picture;
uniform float grayscale;
in vec4 shade;
in vec3 haze;
in vec2 texel;
out vec4 pixel;

void main() {
    vec4 paint = texture(picture, texel);
    paint.rgb = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.299, 0.587, 0.114))), grayscale);
    pixel = vec4(paint.rgb * (shade.rgb - haze) + haze * paint.a, paint.a * shade.a);
})";

inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 worldToClip, localToWorld, normalToWorld, worldToShadow;
uniform vec3 toCaster;
out vec4 place;
invariant gl_Position;

void main() {
    vec4 world = localToWorld * vec4(position, 1);
    gl_Position = worldToClip * world;
    place = vec4((worldToShadow * world).xyz, dot(normalize(mat3(normalToWorld) * normal), toCaster));
})";

inline constexpr const char* kShadowFragment = R"(
uniform vec4 color;
in vec4 place;
out vec4 pixel;

void main() {
    float disc = 1.0 - smoothstep(0.2, 1.0, dot(place.xy, place.xy));
    float reach = clamp(min(1.0 + 12.0 * place.z, 1.0 - place.z), 0.0, 1.0);
    pixel = vec4(color.rgb, 1) * (color.a * disc * reach * clamp(2.0 * place.w, 0.0, 1.0));
})";

/// For meshes that are already in clip space.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 color;
out vec4 shade;

void main() {
    gl_Position = vec4(position, 1);
    shade = color;
})";

inline constexpr const char* kPlainFragment = R"(
in vec4 shade;
out vec4 pixel;

void main() {
    pixel = shade;
})";

/// Goes before the fragment shaders that smooth edges: the brightness of a premultiplied colour laid on
/// `shade`, and whether a neighbourhood is bright and dark enough to be an edge.
inline constexpr const char* kLuma = R"(
in vec4 shade;

float Luma(vec4 color) {
    return dot(color.rgb + (1.0 - color.a) * shade.rgb, vec3(0.299, 0.587, 0.114));
}

bool IsEdge(float darkest, float brightest) {
    return brightest - darkest >= max(0.04, 0.125 * brightest);
})";

/// Lays a premultiplied picture of the whole target on `shade`, and marks in the depth the pixels that differ
/// enough from their neighbours to be worth smoothing: 0 for those, 1 for the rest.
inline constexpr const char* kCopyMarkingEdgesFragment = R"(
uniform sampler2D picture;
out vec4 pixel;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, at, 0);
    float m = Luma(middle);
    float e = Luma(texelFetch(picture, at + ivec2(1, 0), 0));
    float w = Luma(texelFetch(picture, at - ivec2(1, 0), 0));
    float n = Luma(texelFetch(picture, at + ivec2(0, 1), 0));
    float s = Luma(texelFetch(picture, at - ivec2(0, 1), 0));
    pixel = middle + (1.0 - middle.a) * shade;
    gl_FragDepth = IsEdge(min(m, min(min(e, w), min(n, s))), max(m, max(max(e, w), max(n, s)))) ? 0.0 : 1.0;
})";

/// Copies a premultiplied picture of the whole target, times `alpha` and laid on `shade` where `over` is 1,
/// blurring each hard edge along itself so that its steps melt away.
inline constexpr const char* kSmoothFragment = R"(
uniform sampler2D picture;
uniform float alpha, over;
out vec4 pixel;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    vec2 at = gl_FragCoord.xy * texel;
    vec4 middle = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    // Each corner tap is the mean of the four pixels that meet there.
    float nw = Luma(texture(picture, at + vec2(-0.5, 0.5) * texel));
    float ne = Luma(texture(picture, at + vec2(0.5, 0.5) * texel));
    float sw = Luma(texture(picture, at + vec2(-0.5, -0.5) * texel));
    float se = Luma(texture(picture, at + vec2(0.5, -0.5) * texel));
    float m = Luma(middle);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));

    vec4 color = middle;
    vec2 across = vec2(ne + se - nw - sw, nw + ne - sw - se);
    if (IsEdge(darkest, brightest) && dot(across, across) > 1e-8) {
        vec2 along = normalize(vec2(-across.y, across.x));
        // The nearer an edge is to level or upright, the longer its steps, and the further the blur reaches.
        vec2 reach = clamp(along / (8.0 * min(abs(along.x), abs(along.y))), -2.0, 2.0);
        vec2 step = along * texel;
        vec4 near = 0.5 * (texture(picture, at - 0.5 * step) + texture(picture, at + 0.5 * step));
        vec4 far = 0.5 * near + 0.25 * (texture(picture, at - 2.0 * reach * texel) +
                                        texture(picture, at + 2.0 * reach * texel));
        // Reaching past the edge's own colours means it crossed another edge.
        float farLuma = Luma(far);
        color = farLuma < darkest || farLuma > brightest ? near : far;
    }
    pixel = alpha * (color + over * (1.0 - color.a) * shade);
})";

}  // namespace engine::shaders
