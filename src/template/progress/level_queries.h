#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template/progress/user_level_data.h"

// What every level controller asks of its records and of its table.

namespace veyra {

class VeyraInventoryDataController;

/// Adds a locked entry for a level that has none.
std::shared_ptr<LevelData> EntryOf(VeyraUserLevelData::Levels& levels, int level);

// These two give 0 when there is no such level.
int HighestPassed(const VeyraUserLevelData::Levels& levels);
int HighestNotLocked(const VeyraUserLevelData::Levels& levels);
int SumOf(const VeyraUserLevelData::Levels& levels, int LevelData::* count);
/// Its place among the entries, not its number; -1 when none was skipped.
int PositionOfLastSkipped(const VeyraUserLevelData::Levels& levels);

std::optional<std::string> FirstNotOwned(const std::vector<std::string>& itemIds,
                                         VeyraInventoryDataController& inventory);

// A table's rows are keyed by level, from 1, and have `Rewards`. A gap throws a NotFoundError.

/// `level` itself counts.
std::optional<int> NextRewardLevel(const auto& table, int level) {
    for (; level <= std::ssize(table); ++level) {
        if (!table[level].Rewards.empty()) return level;
    }
    return std::nullopt;
}

/// Below `level`; 0 when there is none.
int PreviousRewardLevel(const auto& table, int level) {
    while (--level >= 1) {
        if (!table[level].Rewards.empty()) return level;
    }
    return 0;
}

/// How far, 0..1, `level` lies between two reward levels; 0 after the last.
float RewardProgress(const auto& table, int level) {
    const std::optional<int> next = NextRewardLevel(table, level);
    if (!next) return 0;
    const int previous = PreviousRewardLevel(table, level);
    return static_cast<float>(level - previous) / static_cast<float>(*next - previous);
}

}  // namespace veyra
