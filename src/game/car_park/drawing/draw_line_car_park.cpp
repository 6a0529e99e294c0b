/*
 * Turns the pointer into map points and reports press, drag and release in that order, so a tap
 * within a single frame still begins before it ends.
 */
#include "game/car_park/drawing/draw_line_car_park.h"

#include "game/car_park/terrain/pointer_pick.h"

namespace drivlo {

void DrawLineCarPark::Update() {
    const auto& input = engine::System<engine::Input>();
    const auto tell = [&](const engine::Callback<engine::Vec3>& listener) {
        if (listener) listener(PickMapPoint(*mainCamera, input.PointerPosition(), kPathLift));
    };
    if (input.WasPointerPressed()) tell(OnMouseDownAction);
    if (input.IsPointerHeld()) tell(OnMouseDragAction);
    if (input.WasPointerReleased()) tell(OnMouseUpAction);
}

}  // namespace drivlo
