#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {

class VeyraEventRacingDataController;

struct VeyraRacingPlayerData {
    std::string Name;
    std::string CountryCode;
    std::string IconAddressable;
    int Score = 0;
    bool IsClaimItem = false;

    DESCRIBE(VeyraRacingPlayerData, (), Name, CountryCode, IconAddressable, Score, IsClaimItem)
};

/// The player's one race. Its dates are local time.
struct VeyraEventRacingData final : VeyraLocalData<VeyraEventRacingDataController> {
    static constexpr int TotalRacingPlayer = 5;

    engine::DateTime startDate;
    /// The first moment of year 1 until it is first asked for.
    engine::DateTime endDate;
    /// When the opponents last advanced.
    engine::DateTime lastRandomTime;
    int YourOldShowScore = 0;
    int yourIndex = 0;
    engine::OrderedMap<int, VeyraRacingPlayerData> playerIndexToData;

    void Init() override;

    DESCRIBE(VeyraEventRacingData, (VeyraLocalData), startDate, endDate, lastRandomTime, YourOldShowScore,
             yourIndex, playerIndexToData)
};

}  // namespace veyra
