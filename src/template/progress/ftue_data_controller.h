#pragma once

#include <string>
#include <vector>

#include "framework/user_data/local_data.h"

namespace veyra {

/// The player's way through the tutorial, by step id.
struct VeyraFTUEData final : kivo::ILocalData {
    std::vector<std::string> FinishedStep;
    std::vector<std::string> RewardedStep;

    DESCRIBE(VeyraFTUEData, (kivo::ILocalData), FinishedStep, RewardedStep)
};

/// Not among the template's services: a game with a tutorial registers it.
class VeyraFTUEDataController final {
public:
    explicit VeyraFTUEDataController(VeyraFTUEData& data) : data_(data) {}

    bool IsFinishedStep(const std::string& stepId) const;
    /// False if the step was finished before.
    bool TryCompleteStep(const std::string& stepId);

    bool IsRewardedStep(const std::string& stepId) const;
    /// True once for each step; the caller then hands out the reward.
    bool TryGiveReward(const std::string& stepId);

private:
    VeyraFTUEData& data_;

    DESCRIBE(VeyraFTUEDataController, ())
};

}  // namespace veyra
