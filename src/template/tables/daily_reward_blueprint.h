#pragma once

#include <optional>
#include <string>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// One reward of a day.
struct VeyraRewardRecord {
    /// A currency or an item.
    std::string RewardId;
    int RewardValue = 0;
    std::string RewardImage;
    /// Where absent, the icon keeps the view's layout; so too for `Size`.
    std::optional<engine::Vec2> Position;
    std::optional<engine::Vec2> Size;
    /// Shown before the day can be claimed.
    bool SpoilReward = false;
    bool ShowValue = false;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"RewardId"}; }
    DESCRIBE(VeyraRewardRecord, (), RewardId, RewardValue, RewardImage, Position, Size, SpoilReward,
             ShowValue)
};

/// One day of the cycle.
struct VeyraDailyRewardRecord {
    /// From 1.
    int Day = 0;
    std::string PackImage;
    /// From the day's own row and the rows with an empty `Day` after it.
    kivo::BlueprintByRow<std::string, VeyraRewardRecord> Reward;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Day"}; }
    DESCRIBE(VeyraDailyRewardRecord, (), Day, PackImage, Reward)
};

struct VeyraDailyRewardBlueprint : kivo::GenericBlueprintReaderByRow<int, VeyraDailyRewardRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraDailyReward", true}; }
    DESCRIBE(VeyraDailyRewardBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
