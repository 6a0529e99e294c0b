#pragma once

#include "engine/core/describe.h"

namespace veyra {

/// The ways to unlock an item, as flags. The numbers are stored in players' records.
enum class UnlockType {
    None = 0,
    SoftCurrency = 4,
    Ads = 8,
    Progression = 16,
    Gift = 32,
    DailyReward = 64,
    LuckySpin = 128,
    StartedPack = 256,
    Shard = 512,
    All = -1,
    Default = 318,
};
DESCRIBE_ENUM(UnlockType, None, SoftCurrency, Ads, Progression, Gift, DailyReward, LuckySpin, StartedPack,
              Shard, All, Default)

constexpr UnlockType operator|(UnlockType a, UnlockType b) {
    return UnlockType{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr UnlockType operator&(UnlockType a, UnlockType b) {
    return UnlockType{static_cast<int>(a) & static_cast<int>(b)};
}

constexpr bool SharesFlag(UnlockType a, UnlockType b) {
    return (a & b) != UnlockType::None;
}

/// Where an item stands for the player. The numbers are stored.
enum class Status { Owned, Unlocked, InProgress, Locked };
DESCRIBE_ENUM(Status, Owned, Unlocked, InProgress, Locked)

}  // namespace veyra
