/*
 * Turns encoded pictures into tightly packed RGBA bytes and back into PNG. Both decoders share one
 * path that owns SDL's surface, converts it and copies it out, so every picture has the same
 * layout whatever its source.
 */
#include "engine/render/bitmap.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream StreamOf(std::string_view bytes) {
    if (bytes.empty()) throw FormatError("The picture is empty");
    // The stream borrows the bytes, which must outlive it.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes over what a decoder returned.
Bitmap FromDecoded(SDL_Surface* decoded) {
    const Surface original(decoded, SDL_FreeSurface);
    // A failed decode passes null on, so both failures end in the one error below.
    const Surface rgba(original ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw FormatError("The picture cannot be read: {}", SDL_GetError());
    Bitmap bitmap = Bitmap::Blank(rgba->w, rgba->h);
    // SDL may pad its rows; this copies them one by one into rows without gaps.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), rgba->w * kChannels);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    // Widened before multiplying: 30000 by 30000 pixels need more bytes than an int can count.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    // The 0 leaves closing to our own stream, which lives until the decoding is done.
    return FromDecoded(IMG_Load_RW(StreamOf(bytes).get(), 0));
}

Bitmap Bitmap::DecodeSvg(std::string_view svg, int width, int height) {
    return FromDecoded(IMG_LoadSizedSVG_RW(StreamOf(svg).get(), width, height));
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw OutOfRangeError("A picture of {}x{} has no pixel ({}, {})", width, height, x, y);
    }
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    const Vec4 color = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
    return {color.r, color.g, color.b, color.a};
}

void Bitmap::Premultiply() {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += kChannels) {
        const int alpha = pixels[pixel + 3];
        // Adding 127 rounds to the nearest: 3 at alpha 128 becomes 2, not 1. A second call would
        // darken the picture again.
        for (std::size_t i = pixel; i < pixel + 3; ++i) pixels[i] = (pixels[i] * alpha + 127) / 255;
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface only reads the pixels, though its interface does not say so.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                           width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("Cannot write {}: {}", file.string(), SDL_GetError());
    }
}

}  // namespace engine
