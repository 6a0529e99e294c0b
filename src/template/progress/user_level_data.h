#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "template/progress/level_data.h"
#include "template/tables/unlock_type.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {

class VeyraLevelDataController;

/// The player's progress through the levels of every mode.
struct VeyraUserLevelData final : VeyraLocalData<VeyraLevelDataController> {
    using Levels = engine::OrderedMap<int, std::shared_ptr<LevelData>>;

    static constexpr const char* ClassicMode = "classic";

    /// Carries a record from before there were modes into the main mode.
    void OnDataLoaded() override;

    /// The ways of unlocking items that are open to the player.
    UnlockType UnlockedFeature = UnlockType::Default;
    /// Obsolete: from before there were modes.
    int CurrentLevel = 1;
    engine::OrderedMap<std::string, int> ModeToCurrentLevel;
    /// Obsolete likewise. In the run that carries it over, it is the main mode's very map.
    std::shared_ptr<Levels> LevelToLevelData = std::make_shared<Levels>();
    engine::OrderedMap<std::string, std::shared_ptr<Levels>> ModeToLevelToLevelData;
    int LastUnlockRewardLevel = 0;
    /// Total play time in seconds. A float would stop counting frames after 146 hours.
    double TimeStamp = 0;

    DESCRIBE(VeyraUserLevelData, (VeyraLocalData), UnlockedFeature, CurrentLevel, ModeToCurrentLevel,
             LevelToLevelData, ModeToLevelToLevelData, LastUnlockRewardLevel, TimeStamp)
};

}  // namespace veyra
