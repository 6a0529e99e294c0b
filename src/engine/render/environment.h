#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace engine {

/// A gradient behind everything. In JSON it is written out, or is the key of a file that does so.
struct Sky {
    /// Evenly spaced from the top of the view to its bottom. With none, the camera's background shows.
    std::vector<Color> colors;

    static std::optional<Sky> Parse(std::string_view key);

    DESCRIBE(Sky, (), colors)
};

/// An exponential mode's number is its power of the distance.
enum class FogMode { Linear = 0, Exponential = 1, ExponentialSquared = 2 };
DESCRIBE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// Distances run along the camera's line of sight. Fog is worked out at vertices, so a face that reaches from
/// clear air to beyond the fog's end needs some in between.
struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f};
    FogMode mode = FogMode::Linear;
    /// For the exponential modes.
    float density = 0.01f;
    /// For the linear mode.
    float start = 2;
    float end = 100;

    DESCRIBE(Fog, (), enabled, color, mode, density, start, end)
};

/// A soft sun: a surface fades from `color` to `ambient` as it turns away.
struct Light {
    /// Where the light travels.
    Vec3 direction{0.35f, -0.82f, 0.45f};
    Color color{1.06f, 1.04f, 0.99f};
    Color ambient{0.56f, 0.55f, 0.72f};

    DESCRIBE(Light, (), direction, color, ambient)
};

/// What surrounds everything that is drawn.
struct Environment {
    Sky sky;
    Fog fog;
    Light light;
    /// 1 drains all colour.
    float grayscale = 0;

    DESCRIBE(Environment, (), sky, fog, light, grayscale)
};

}  // namespace engine
