/*
 * Finds what can be pressed at this moment and gives its place in screen pixels, or nothing if it
 * is missing or unusable. Each call searches the scene afresh and keeps no pointers, so callers
 * can poll it between frames while the interface changes.
 */
#include "playtest/sight.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/drawing/draw_line_car_park.h"
#include "game/car_park/drawing/draw_line_car_park_view.h"

namespace playtest {
namespace {

using engine::EventSystem;
using engine::SceneObject;
using engine::System;
using engine::Vec2;

constexpr std::string_view kDrawPanel = "DrawPanel";

}  // namespace

std::optional<Vec2> FindTarget(std::string_view name) {
    const SceneObject* target = System<EventSystem>().FindUsable(name);
    if (!target) return std::nullopt;
    return RectOf(*target).ScreenCenter();
}

std::vector<Vec2> AllTargets() {
    std::vector<Vec2> centers;
    for (const SceneObject* control : System<EventSystem>().UsableControls()) {
        centers.push_back(RectOf(*control).ScreenCenter());
    }
    return centers;
}

// Asks the world rather than the event system, so it does not test whether the panel can be used,
// as DrawPanel does.
bool IsDrawPanelShown() {
    return engine::GetWorld().FindObject(kDrawPanel) != nullptr;
}

std::optional<engine::Rect> DrawPanel() {
    const SceneObject* panel = System<EventSystem>().FindUsable(kDrawPanel);
    if (!panel) return std::nullopt;
    const auto corners = RectOf(*panel).WorldCorners();
    // Corners 0 and 2 become the rectangle's min and max, so they must lie diagonally opposite.
    return engine::Rect{engine::InterfaceToScreen(corners[0]), engine::InterfaceToScreen(corners[2])};
}

engine::Vec2 PixelOnMap(engine::Vec2 point) {
    return engine::Camera::Main()->WorldToScreenPoint({point, drivlo::kPathDepth});
}

std::optional<engine::Vec2> FindMapPoint(engine::Vec2 point) {
    const auto* input = engine::GetWorld().FindComponent<drivlo::DrawLineCarParkView>();
    // The view must exist before its model is asked whether play is under way.
    if (!input || !input->Model->carParkController->IsPlaying()) return std::nullopt;
    const engine::Vec2 pixel = PixelOnMap(point);
    return input->IsUncovered(pixel) ? std::optional(pixel) : std::nullopt;
}

}  // namespace playtest
