/*
 * Works out which stretch of maps lies between two rewards, how far along it a map is, and what a
 * reward map gives. It is computed afresh from the level table and the map count, with no progress
 * stored.
 */
#include "game/screens/win/reward_road.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/classic/map/map_catalog.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/tables/item_blueprint.h"
#include "template/tables/level_blueprint.h"

namespace drivlo {

int RewardRoad::MapNumberOf(int level) const {
    return MapNumberOfLevel(level, mapCount_);
}

RewardRoad::Segment RewardRoad::GetRewardSegment(int level) const {
    // One lap at most; levels that do not wrap end with the table.
    int last = level + mapCount_ - 1;
    // Without maps, `last` starts below `level`, so the table's highest number sets the end of the
    // search. Past that number the loop does not run at all.
    if (mapCount_ <= 0) {
        for (const auto& [number, row] : levels_) last = std::max(last, number);
    }
    int next = level;
    while (next < last && !HasReward(next)) ++next;
    if (!HasReward(next)) {
        if (mapCount_ <= 0) return {1, level + 1};
        // No reward in a whole lap. Level 5 of 10 maps gives {1, 11}, and as no map has number 11
        // the bar never gets full.
        const int left = level / mapCount_ * mapCount_ + 1;
        return {left, left + mapCount_};
    }
    int previous = level - 1;
    while (previous >= 1 && !HasReward(previous)) --previous;
    // With 10 maps and rewards at 3 and 7, level 5 gives {4, 7}, and level 9 searches on to 13 and
    // gives {8, 3}.
    return {previous < 1 ? 1 : MapNumberOf(previous) + 1, MapNumberOf(next)};
}

float RewardRoad::ProgressAt(int mapNumber) const {
    const auto [left, right] = GetRewardSegment(mapNumber);
    if (mapNumber == right) return 1;
    // A wrapped stretch needs a lap added: {8, 3} of 10 maps spans 5, so map 9 stands at 2/6.
    const int span = right - left + (right < left ? mapCount_ : 0);
    return static_cast<float>(mapNumber - left + 1) / static_cast<float>(span + 1);
}

LevelReward RewardRoad::ChooseReward(int mapNumber, bool inRandomOrder,
                                     const veyra::VeyraInventoryDataController& inventory,
                                     const veyra::VeyraItemBlueprint& items) const {
    if (!levels_.contains(mapNumber)) return {};
    const veyra::VeyraLevelRecord& row = levels_[mapNumber];
    // A copy, because shuffling must not reorder the shared table.
    std::vector<std::string> ids = row.Rewards;
    if (inRandomOrder) std::ranges::shuffle(ids, engine::GameRandom());
    for (const std::string& id : ids) {
        const auto item = inventory.TryGetItemData(id);
        if (item && item->CurrentStatus != veyra::Status::Owned && items.contains(id)) {
            return {.id = id, .name = items[id].Name, .isAlternative = false};
        }
    }
    // Reached when each item is owned, or is missing from the inventory or the item table.
    if (row.AltReward.empty()) return {};
    const auto& [key, amount] = *row.AltReward.begin();
    return {.id = key, .name = key, .amount = amount};
}

// Looks at `Rewards` alone, so a row with nothing but an `AltReward` does not end a stretch.
bool RewardRoad::HasReward(int level) const {
    const auto row = levels_.find(MapNumberOf(level));
    return row != levels_.end() && !row->second.Rewards.empty();
}

}  // namespace drivlo
