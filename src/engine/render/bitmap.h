#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A picture in memory: four bytes (red, green, blue, straight alpha) a pixel, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Transparent black.
    static Bitmap Blank(int width, int height);
    /// Reads the content of a PNG, JPEG or SVG file at its own size. Throws FormatError.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG as large as fits `width` by `height`, keeping its proportions. Throws FormatError.
    static Bitmap DecodeSvg(std::string_view svg, int width, int height);

    /// The pixel `x` from the left and `y` from the top.
    Color At(int x, int y) const;
    /// Multiplies the colours by their alpha, as filtering needs to keep edges free of dark fringes.
    void Premultiply();
    /// Throws Error if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
