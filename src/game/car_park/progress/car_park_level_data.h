#pragma once

#include <string>
#include <vector>

#include "framework/tables/blueprint_reader_by_row.h"
#include "template/progress/user_level_data.h"

namespace drivlo {

class VeyraCarParkLevelDataController;

/// The player's progress through the car park.
struct VeyraCarParkLevelData final : veyra::VeyraLocalData<VeyraCarParkLevelDataController> {
    void OnDataLoaded() override;

    veyra::UnlockType UnlockedFeature = veyra::UnlockType::Default;
    int CurrentLevel = 1;
    veyra::VeyraUserLevelData::Levels LevelToLevelData;
    int LastUnlockRewardLevel = 0;

    DESCRIBE(VeyraCarParkLevelData, (VeyraLocalData), UnlockedFeature, CurrentLevel, LevelToLevelData,
             LastUnlockRewardLevel)
};

struct VeyraLevelChallengeRecord {
    int Level = 0;
    std::string PrefabName;
    std::string Description;
    std::vector<std::string> Rewards;
    engine::OrderedMap<std::string, int> AltReward;

    DESCRIBE(VeyraLevelChallengeRecord, (), Level, PrefabName, Description, Rewards, AltReward)
};

/// It names no file, so it stays empty. The car park's levels are those of the ChallengeBlueprint.
struct LevelChallengeBlueprint : kivo::GenericBlueprintReaderByRow<int, VeyraLevelChallengeRecord> {
    DESCRIBE(LevelChallengeBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace drivlo
