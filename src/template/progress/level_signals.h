#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"

namespace veyra {

struct LevelStartedSignal {
    int Level = 0;
    std::string Mode;
    /// Total play time in seconds.
    float TimeStamp = 0;
};

/// A win is already counted in the level's entry, a loss not yet; the current level has not moved on.
struct LevelEndedSignal {
    int Level = 0;
    std::string Mode;
    bool IsWin = false;
    /// Whole seconds since the level's first start in this run.
    int Time = 0;
    std::optional<engine::OrderedMap<std::string, int>> CurrentIdToValue;
};

struct LevelSkippedSignal {
    int Level = 0;
    std::string Mode;
    int Time = 0;
};

struct TutorialCompletionSignal {
    bool Success = false;
    std::string TutorialId;
};

}  // namespace veyra
