#pragma once

#include <optional>
#include <string>

namespace veyra {
class VeyraInventoryDataController;
struct VeyraItemBlueprint;
struct VeyraLevelBlueprint;
}  // namespace veyra

namespace drivlo {

/// What a reward level gives: a car, or else coins.
struct LevelReward {
    /// An item's id or the key of the alternative reward; none if the row offers nothing.
    std::optional<std::string> id;
    std::optional<std::string> name;
    bool isAlternative = true;
    int amount = 0;
};

/// The stretches between reward levels, which repeat with every lap of the maps.
class RewardRoad {
public:
    /// Map numbers, both included; `right` is below `left` where the stretch wraps past the last map.
    struct Segment {
        int left = 0;
        int right = 0;

        bool operator==(const Segment&) const = default;
    };

    /// With no maps, levels are not wrapped.
    RewardRoad(const veyra::VeyraLevelBlueprint& levels, int mapCount)
        : levels_(levels), mapCount_(mapCount) {}

    int MapNumberOf(int level) const;
    /// From after the last reward up to the next one at or after `level`. Without any, it ends out of reach.
    Segment GetRewardSegment(int level) const;
    /// How full, 0..1, the bar is once that map is won; 1 exactly at a reward level.
    float ProgressAt(int mapNumber) const;

    /// The first item of that map's row that the player does not own, or else its first alternative.
    LevelReward ChooseReward(int mapNumber, bool inRandomOrder,
                             const veyra::VeyraInventoryDataController& inventory,
                             const veyra::VeyraItemBlueprint& items) const;

private:
    bool HasReward(int level) const;

    const veyra::VeyraLevelBlueprint& levels_;
    int mapCount_;
};

}  // namespace drivlo
