#pragma once

#include "services/ads/ad_screen_position.h"

namespace kivo::AdScreenPositionExtension {

// The networks place an MREC by its top left corner, in density-independent points down from the top.

/// Measures y from the top of the safe area.
AdScreenPosition CanvasToEngineCoordinateSystem(AdScreenPosition position);
/// A pixel offset in points, with y downwards.
AdScreenPosition FlipY(AdScreenPosition offset);
float PixelToDp(float pixels);
inline float GetScaleFactor() {
    return 1;
}

/// Both pull the corner back in proportion to where it lies, so the MREC is whole even at the far edges.
AdScreenPosition ToApplovinPosition(AdScreenPosition position, float density);
AdScreenPosition ToAdmobPosition(AdScreenPosition position);

}  // namespace kivo::AdScreenPositionExtension
