#pragma once

#include <string>
#include <vector>

#include "framework/tables/blueprint_reader_by_row.h"
#include "framework/user_data/local_data.h"

namespace drivlo {

/// A car-park challenge, and the level of the main mode that unlocks it.
struct ChallengeRecord {
    int Level = 0;
    std::string PrefabName;
    int UnlockAtLevel = 0;
    /// Item ids.
    std::vector<std::string> Rewards;
    engine::OrderedMap<std::string, int> AltReward;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Level"}; }
    DESCRIBE(ChallengeRecord, (), Level, PrefabName, UnlockAtLevel, Rewards, AltReward)
};

struct ChallengeBlueprint : kivo::GenericBlueprintReaderByRow<int, ChallengeRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"ChallengeBlueprint", true}; }
    DESCRIBE(ChallengeBlueprint, (GenericBlueprintReaderByRow))
};

struct ChallengeLocalData final : kivo::ILocalData {
    /// The challenges that are unlocked and not yet played, oldest first. One may appear more than once.
    std::vector<int> ChallengeIds;

    DESCRIBE(ChallengeLocalData, (kivo::ILocalData), ChallengeIds)
};

}  // namespace drivlo
