/*
 * Looks maps up by numbered key in the asset database and wraps level numbers round the available
 * maps.
 */
#include "game/classic/map/map_catalog.h"

#include <fmt/format.h>

#include "engine/assets/asset_database.h"
#include "engine/scene/object_template.h"

namespace drivlo {
namespace {

constexpr int kMostMaps = 20;

}  // namespace

std::string MapKey(int mapNumber) {
    return fmt::format("Map_{}", mapNumber);
}

bool HasMap(int mapNumber) {
    return engine::Assets().Find(MapKey(mapNumber), engine::KindOfAsset<engine::ObjectTemplate>()) != nullptr;
}

int CountMaps() {
    int count = 0;
    while (count < kMostMaps && HasMap(count + 1)) ++count;
    return count;
}

int MapNumberOfLevel(int level, int mapCount) {
    if (mapCount <= 0) return level;
    // With 20 maps, level 20 leaves 0 and becomes map 20, and level 21 becomes map 1.
    const int number = level % mapCount;
    return number == 0 ? mapCount : number;
}

}  // namespace drivlo
