#include "playtest/sight.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"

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

bool IsDrawPanelShown() {
    return engine::GetWorld().FindObject(kDrawPanel) != nullptr;
}

std::optional<engine::Rect> DrawPanel() {
    const SceneObject* panel = System<EventSystem>().FindUsable(kDrawPanel);
    if (!panel) return std::nullopt;
    const auto corners = RectOf(*panel).WorldCorners();
    return engine::Rect{engine::InterfaceToScreen(corners[0]), engine::InterfaceToScreen(corners[2])};
}

}  // namespace playtest
