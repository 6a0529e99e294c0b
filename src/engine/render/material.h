#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/render/gpu.h"

namespace engine {

enum class Blend { Opaque, Transparent, Additive };
DESCRIBE_ENUM(Blend, Opaque, Transparent, Additive)

/// How a surface looks. In JSON it is written out, or is the key of a file that does so.
struct Material {
    /// Multiplies the vertices' colours and the texture.
    Color color;
    Asset<Texture> texture;
    Vec2 tiling{1};
    Blend blend = Blend::Opaque;
    bool lit = true;
    /// The strength of the sun's highlight, 0..1.
    float gloss = 0;
    bool fogged = true;
    bool twoSided = false;
    /// Shows through whatever stands in front of it.
    bool onTop = false;
    /// 1 drains all colour.
    float grayscale = 0;

    static std::optional<Material> Parse(std::string_view key);

    /// An opaque material turns transparent as soon as its colour fades.
    Blend EffectiveBlend() const {
        return blend == Blend::Opaque && (color.a < 1 || onTop) ? Blend::Transparent : blend;
    }

    DESCRIBE(Material, (), color, texture, tiling, blend, lit, gloss, fogged, twoSided, onTop, grayscale)
};

}  // namespace engine
