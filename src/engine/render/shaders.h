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

inline constexpr const char* kCopyFragment = R"(
uniform sampler2D picture;
uniform float alpha;
out vec4 pixel;

void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * alpha;
})";

}  // namespace engine::shaders
