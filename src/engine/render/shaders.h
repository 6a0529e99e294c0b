#pragma once

// The software renderer pays for every instruction of every pixel, so whatever can be is done per vertex.

namespace engine::shaders {

inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 worldToClip, localToWorld, normalToWorld;
uniform vec4 tint, sunColor, ambientColor;
uniform vec3 eye, forward, toSun, halfway;
uniform vec2 tiling, fogRamp;
uniform float lit, gloss, grayscale, fogged;
out vec4 shade;
out vec2 texel;
out float fogDepth;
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
    shade = vec4(min(rgb, 1.0) * paint.a, paint.a);

    texel = vec2(uv.x, 1.0 - uv.y) * tiling;
    fogDepth = (dot(world.xyz - eye, forward) - fogRamp.x) * fogRamp.y * fogged;
})";

inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D picture;
uniform vec4 fogColor;
uniform float fogSquared, grayscale;
in vec4 shade;
in vec2 texel;
in float fogDepth;
out vec4 pixel;

void main() {
    pixel = shade;
#if TEXTURED
    pixel *= texture(picture, texel);
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), grayscale);
#endif
#if EXPONENTIAL_FOG
    float fog = 1.0 - exp(-fogDepth * mix(1.0, fogDepth, fogSquared));
#else
    float fog = fogDepth;
#endif
    pixel.rgb = mix(pixel.rgb, fogColor.rgb * pixel.a, clamp(fog, 0.0, 1.0));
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

inline constexpr const char* kGradientFragment = R"(
in vec4 shade;
out vec4 pixel;

void main() {
    pixel = shade;
})";

inline constexpr const char* kCopyFragment = R"(
uniform sampler2D picture;
uniform float alpha;
out vec4 pixel;

void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * alpha;
})";

}  // namespace engine::shaders
