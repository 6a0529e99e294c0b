/*
 * Converts between screen pixels and the canvases' plane by way of the share of the view. On a
 * display of 2000 by 1000 the view spans (-10, -5) to (10, 5), so pixel (1500, 500) lies at (5,
 * 0).
 */
#include "engine/ui/interface_camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/engine.h"
#include "engine/device/display.h"

namespace engine {

Vec3 ScreenToInterface(Vec2 screen) {
    const Rect view = InterfaceView();
    return {view.min + screen / System<Display>().Size() * view.Size(), kInterfaceDepth};
}

Vec2 InterfaceToScreen(Vec2 world) {
    const Rect view = InterfaceView();
    return (world - view.min) / view.Size() * System<Display>().Size();
}

Rect InterfaceView() {
    const Vec2 half = Vec2(System<Display>().Aspect(), 1) * (kInterfaceHeight / 2);
    return {-half, half};
}

Mat4 InterfaceProjection() {
    const Rect view = InterfaceView();
    return glm::ortho(view.min.x, view.max.x, view.min.y, view.max.y, 0.f, 2 * kInterfaceDepth);
}

}  // namespace engine
