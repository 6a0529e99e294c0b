#include "game/car_park/progress/car_park_level_data.h"

#include "template/progress/level_queries.h"

namespace drivlo {

void VeyraCarParkLevelData::OnDataLoaded() {
    // An entry that was stored as null starts afresh.
    for (const auto& [level, data] : LevelToLevelData) veyra::EntryOf(LevelToLevelData, level);
}

}  // namespace drivlo
