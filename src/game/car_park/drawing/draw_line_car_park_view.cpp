/*
 * Feeds the first finger's presses, moves and releases to the drawing controller as points in the
 * map. Init hands the model its scene objects and services, and Update then passes on the frame's
 * events in the order they came.
 */
#include "game/car_park/drawing/draw_line_car_park_view.h"

#include "engine/ui/event_system.h"
#include "game/car_park/drawing/draw_line_car_park.h"
#include "game/car_park/terrain/pointer_pick.h"

namespace drivlo {

bool DrawLineCarParkView::IsUncovered(engine::Vec2 screen) {
    const auto& interface = engine::System<engine::EventSystem>();
    // With the event system disabled no screen point counts as uncovered, so no new gesture can
    // begin.
    return interface.enabled && !interface.HitTest(screen);
}

void DrawLineCarParkView::Init() {
    Model->lineManager = lineManager;
    Model->signalBus = &*signalBus_;
    Model->carParkController = &*carParkController_;
    Model->veyraCarParkLevelDataController = &*levels_;
    Model->vibrationService = &*vibrationService_;
    Controller->Init();
}

// Every event counts, not just a frame's last position, so slow frames do not cut a path's corners.
void DrawLineCarParkView::Update() {
    using Kind = engine::InputEvent::Kind;
    for (const engine::InputEvent& event : engine::System<engine::Input>().Events()) {
        if (event.finger != 0) continue;
        if (event.kind == Kind::Press && IsUncovered(event.position)) {
            Controller->OnMouseDownAction(GetMouseWorldPosition(event.position));
        }
        // A press comes through here too, so its own point follows straight after the gesture's
        // start.
        if (event.kind == Kind::Press || event.kind == Kind::Move) {
            Controller->OnMouseHoveAction(GetMouseWorldPosition(event.position));
        }
        // Passed on even over the interface, so a path dragged onto a button still ends.
        if (event.kind == Kind::Release) Controller->OnMouseUpAction();
    }
}

engine::Vec3 DrawLineCarParkView::GetMouseWorldPosition(engine::Vec2 screen) const {
    return PickMapPoint(*mainCamera, screen, kPathLift);
}

}  // namespace drivlo
