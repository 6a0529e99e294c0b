#pragma once

#include "engine/scene/scene_object.h"

// Components that a map may carry, and that do nothing yet.

namespace drivlo {

class Tunnel final : public engine::Component {
    DESCRIBE(Tunnel, (engine::Component))
};

class MapMode2 final : public engine::Component {
    DESCRIBE(MapMode2, (engine::Component))
};

}  // namespace drivlo
