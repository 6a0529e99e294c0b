#pragma once

#include <string>
#include <vector>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// A level and what winning it gives.
struct VeyraLevelRecord {
    int Level = 0;
    std::string PrefabName;
    std::string Description;
    /// Item ids.
    std::vector<std::string> Rewards;
    /// Currencies given instead when every item of `Rewards` is owned.
    engine::OrderedMap<std::string, int> AltReward;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Level"}; }
    DESCRIBE(VeyraLevelRecord, (), Level, PrefabName, Description, Rewards, AltReward)
};

struct VeyraLevelBlueprint : kivo::GenericBlueprintReaderByRow<int, VeyraLevelRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraLevel", true}; }
    DESCRIBE(VeyraLevelBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
