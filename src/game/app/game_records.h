#pragma once

#include <set>
#include <string>

#include "engine/core/describe.h"
#include "framework/user_data/local_data.h"

namespace drivlo {

/// The state of the current attempt. It is never saved.
struct CacheLocalData {
    /// Paid out by the win screen.
    int EarnedCoin = 0;
    bool IsReturnFromUnlockScreen = false;
    /// The car has left a drawing zone since the map spawned.
    bool IsDrawn = false;

    void Reset() { *this = {}; }

    DESCRIBE(CacheLocalData, ())
};

struct UserLocalData final : kivo::ILocalData {
    /// The ids of the cars that the player owns but has never selected.
    std::set<std::string> UnUsedCars;

    void Init() override { UnUsedCars.clear(); }

    DESCRIBE(UserLocalData, (kivo::ILocalData), UnUsedCars)
};

}  // namespace drivlo
