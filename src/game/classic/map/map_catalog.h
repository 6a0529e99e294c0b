#pragma once

#include <string>

namespace drivlo {

// Levels go on for ever; they cycle through the maps "Map_1", "Map_2" and so on.

std::string MapKey(int mapNumber);
bool HasMap(int mapNumber);
/// The maps from the first up to a gap, and twenty at most.
int CountMaps();
/// 1..mapCount; the level itself when there are no maps.
int MapNumberOfLevel(int level, int mapCount);

}  // namespace drivlo
