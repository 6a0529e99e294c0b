#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a player can see of the interface, in pixels.

namespace playtest {

/// The centre of a visible, usable object of that name, provided that a press there would reach it.
std::optional<engine::Vec2> FindTarget(std::string_view name);
/// The same for every control on the screen.
std::vector<engine::Vec2> AllTargets();
bool IsDrawPanelShown();
/// None while it is hidden or covered.
std::optional<engine::Rect> DrawPanel();

/// Where a point of the car park's map shows.
engine::Vec2 PixelOnMap(engine::Vec2 point);
/// The same, if a path could start there now.
std::optional<engine::Vec2> FindMapPoint(engine::Vec2 point);

}  // namespace playtest
