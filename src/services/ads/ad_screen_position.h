#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace kivo {

enum class BannerAdsPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
DESCRIBE_ENUM(BannerAdsPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

/// In density-independent points.
struct BannerSize {
    int width = 0;
    int height = 0;

    bool operator==(const BannerSize&) const = default;
};

/// A point or an offset in screen pixels, from the bottom left. The named points take the safe area's size
/// and leave out its origin.
struct AdScreenPosition {
    float x = 0;
    float y = 0;

    static AdScreenPosition TopLeft() { return OfSafeArea(0, 1); }
    static AdScreenPosition TopCenter() { return OfSafeArea(0.5f, 1); }
    static AdScreenPosition TopRight() { return OfSafeArea(1, 1); }
    static AdScreenPosition CenterLeft() { return OfSafeArea(0, 0.5f); }
    static AdScreenPosition Centered() { return OfSafeArea(0.5f, 0.5f); }
    static AdScreenPosition CenterRight() { return OfSafeArea(1, 0.5f); }
    static AdScreenPosition BottomLeft() { return OfSafeArea(0, 0); }
    static AdScreenPosition BottomCenter() { return OfSafeArea(0.5f, 0); }
    static AdScreenPosition BottomRight() { return OfSafeArea(1, 0); }

    operator engine::Vec2() const { return {x, y}; }
    AdScreenPosition operator+(AdScreenPosition other) const { return {x + other.x, y + other.y}; }
    AdScreenPosition operator-(AdScreenPosition other) const { return {x - other.x, y - other.y}; }
    bool operator==(const AdScreenPosition&) const = default;

private:
    static AdScreenPosition OfSafeArea(float across, float up);
};

}  // namespace kivo
