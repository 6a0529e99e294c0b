/*
 * Keeps finished and rewarded tutorial steps as two separate lists in the player's data; nothing
 * here saves them.
 */
#include "template/progress/ftue_data_controller.h"

#include <algorithm>

namespace veyra {
namespace {

bool Has(const std::vector<std::string>& steps, const std::string& stepId) {
    return std::ranges::find(steps, stepId) != steps.end();
}

// Searching before adding keeps each id in the list once: a second call with the same id returns
// false and changes nothing.
bool TryAdd(std::vector<std::string>& steps, const std::string& stepId) {
    if (Has(steps, stepId)) return false;
    steps.push_back(stepId);
    return true;
}

}  // namespace

bool VeyraFTUEDataController::IsFinishedStep(const std::string& stepId) const {
    return Has(data_.FinishedStep, stepId);
}

bool VeyraFTUEDataController::TryCompleteStep(const std::string& stepId) {
    return TryAdd(data_.FinishedStep, stepId);
}

bool VeyraFTUEDataController::IsRewardedStep(const std::string& stepId) const {
    return Has(data_.RewardedStep, stepId);
}

// Does not look at the finished list, so the caller checks that first if it matters.
bool VeyraFTUEDataController::TryGiveReward(const std::string& stepId) {
    return TryAdd(data_.RewardedStep, stepId);
}

}  // namespace veyra
