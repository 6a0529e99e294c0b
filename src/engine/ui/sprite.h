#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_kind.h"
#include "engine/render/bitmap.h"
#include "engine/ui/anchors.h"

namespace engine {

/// A picture for an Image. An SVG is drawn afresh for each size it is shown at. Its root element gives its
/// `width` and `height` and may add `data-slice="left top right bottom"` (or one number for all) and
/// `data-shaded="true"`.
struct Sprite {
    static constexpr std::string_view kExtensions = ".svg .png .jpg";
    static std::shared_ptr<Sprite> Load(const AssetFile& file);
    /// From the content of an SVG, PNG or JPEG file, such as a download. Throws a FormatError.
    static std::shared_ptr<Sprite> FromBytes(std::string_view bytes);

    /// In canvas units.
    Vec2 size;
    /// The borders that keep their size while the middle stretches.
    std::optional<Edges> slice;
    /// Drawn in greys: mid grey takes the image's colour, lighter is its highlight and darker its shade.
    bool isShaded = false;

    /// One of these two holds the picture.
    std::string svg;
    Bitmap bitmap;
};

}  // namespace engine
