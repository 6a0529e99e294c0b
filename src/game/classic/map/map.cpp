/*
 * Finds the lowest world-space edge of the running mesh renderers under the map's object.
 */
#include "game/classic/map/map.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace drivlo {

void Map::MeasureBottomBound() {
    std::vector<float> bottoms;
    for (const auto* renderer : Object().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->IsRunning()) bottoms.push_back(renderer->WorldBounds().min.y);
    }
    // The minimum of an empty range is undefined, so this check must come first.
    if (bottoms.empty()) throw engine::InvalidOperationError("{} shows nothing", Object().name);
    BottomBound = std::ranges::min(bottoms);
}

}  // namespace drivlo
