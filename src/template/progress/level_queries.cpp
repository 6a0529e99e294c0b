/*
 * Answers questions about level entries and item ids by plain scans that keep no state between
 * calls; only EntryOf changes the entries.
 */
#include "template/progress/level_queries.h"

#include <algorithm>

#include "template/inventory/inventory_data_controller.h"

namespace veyra {
namespace {

using LevelStatus = LevelData::Status;
using Levels = VeyraUserLevelData::Levels;

// Looks at every entry instead of relying on their order, and takes the number from the entry, not
// from its key. With 1 and 4 passed the answer is 4.
int HighestLevel(const Levels& levels, bool (*counts)(LevelStatus)) {
    int highest = 0;
    for (const auto& [level, data] : levels) {
        if (counts(data->LevelStatus)) highest = std::max(highest, data->Level);
    }
    return highest;
}

}  // namespace

std::shared_ptr<LevelData> EntryOf(Levels& levels, int level) {
    // A missing level gets a null pointer here, which the reference lets the next line fill in
    // place.
    std::shared_ptr<LevelData>& entry = levels[level];
    if (!entry) entry = std::make_shared<LevelData>(level, LevelStatus::Locked);
    return entry;
}

int HighestPassed(const Levels& levels) {
    return HighestLevel(levels, [](LevelStatus status) { return status == LevelStatus::Passed; });
}

int HighestNotLocked(const Levels& levels) {
    return HighestLevel(levels, [](LevelStatus status) { return status != LevelStatus::Locked; });
}

int SumOf(const Levels& levels, int LevelData::* count) {
    int sum = 0;
    for (const auto& [level, data] : levels) sum += (*data).*count;
    return sum;
}

// Statuses passed, skipped, locked, skipped give 3, as places count from 0.
int PositionOfLastSkipped(const Levels& levels) {
    int last = -1;
    for (int position = 0; const auto& [level, data] : levels) {
        if (data->LevelStatus == LevelStatus::Skipped) last = position;
        ++position;
    }
    return last;
}

std::optional<std::string> FirstNotOwned(const std::vector<std::string>& itemIds,
                                         VeyraInventoryDataController& inventory) {
    for (const std::string& id : itemIds) {
        if (inventory.GetItemData(id)->CurrentStatus != Status::Owned) return id;
    }
    return std::nullopt;
}

}  // namespace veyra
