/*
 * Converts pixel positions into the density-independent ones that the ad networks take.
 */
#include "services/ads/ad_screen_position_extension.h"

#include "engine/core/engine.h"
#include "engine/device/display.h"
#include "sdk/clients/ads.h"

namespace kivo::AdScreenPositionExtension {

namespace {

const engine::Display& Screen() {
    return engine::System<engine::Display>();
}

// Subtracts the share of the MREC's size that matches the pixel's share of the area: nothing at 0,
// half in the middle, all of it at the far edge.
AdScreenPosition ToMrecCorner(engine::Vec2 pixel, float density, engine::Vec2 area) {
    const engine::Vec2 size(sdk::kMediumRectangleSize.width, sdk::kMediumRectangleSize.height);
    const engine::Vec2 corner = pixel / density - size * (pixel / area);
    return {corner.x, corner.y};
}

}  // namespace

AdScreenPosition CanvasToEngineCoordinateSystem(AdScreenPosition position) {
    // In a safe area 2000 high, y = 1500 becomes 500.
    return {position.x, std::abs(position.y - Screen().SafeArea().Size().y)};
}

AdScreenPosition FlipY(AdScreenPosition offset) {
    return {PixelToDp(offset.x), -PixelToDp(offset.y)};
}

float PixelToDp(float pixels) {
    return pixels * 160 / Screen().Dpi();
}

AdScreenPosition ToApplovinPosition(AdScreenPosition position, float density) {
    return ToMrecCorner(position, density, Screen().SafeArea().Size());
}

AdScreenPosition ToAdmobPosition(AdScreenPosition position) {
    // PixelToDp(1) is points per pixel, so its inverse is the density: 2 at 320 dpi. The area here
    // is the whole screen.
    return ToMrecCorner(position, 1 / PixelToDp(1), Screen().Size());
}

}  // namespace kivo::AdScreenPositionExtension
