#pragma once

#include "engine/core/describe.h"

namespace veyra {

/// How the player stands with one level of one mode. Only the controllers write it.
struct LevelData {
    /// The numbers are stored.
    enum class Status { Locked, Passed, Skipped, Unlocked };
    DESCRIBE_NESTED_ENUM(Status, Locked, Passed, Skipped, Unlocked)

    LevelData() = default;
    LevelData(int level, Status status, int loseCount = 0, int winCount = 0, int starCount = 0)
        : Level(level), LevelStatus(status), StarCount(starCount), LoseCount(loseCount), WinCount(winCount) {}

    int Level = 0;
    Status LevelStatus = Status::Locked;
    int StarCount = 0;
    int LoseCount = 0;
    int WinCount = 0;

    DESCRIBE(LevelData, (), Level, LevelStatus, StarCount, LoseCount, WinCount)
};

}  // namespace veyra
