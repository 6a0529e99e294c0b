#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"

// The interface has a fixed orthographic camera of its own, at the origin and looking along +Z. Canvases fill
// its view, so interface objects have world positions like any others. Screen positions are the Display's
// pixels, from the bottom left.

namespace engine {

/// The height of the screen in world units.
inline constexpr float kInterfaceHeight = 10;
/// The world z of every canvas.
inline constexpr float kInterfaceDepth = 100;

/// The point of the canvases' plane that is seen at a screen position.
Vec3 ScreenToInterface(Vec2 screen);
Vec2 InterfaceToScreen(Vec2 world);
/// What the camera sees of that plane.
Rect InterfaceView();
Mat4 InterfaceProjection();

}  // namespace engine
