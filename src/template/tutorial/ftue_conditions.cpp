/*
 * Decides whether a tutorial condition holds by comparing the player's currency, losses or highest
 * level with the numbers in the condition's model.
 */
#include "template/tutorial/ftue_conditions.h"

#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace veyra {

bool VeyraFTUEHelper::CompareIntWithCondition(int leftValue, int rightValue, const std::string& condition) {
    // The match is exact and case-sensitive, and an unknown word throws instead of counting as a
    // failed condition.
    if (condition == "Equal") return leftValue == rightValue;
    if (condition == "NotEqual") return leftValue != rightValue;
    if (condition == "Higher") return leftValue > rightValue;
    if (condition == "Lower") return leftValue < rightValue;
    if (condition == "HighEqual") return leftValue >= rightValue;
    if (condition == "LowEqual") return leftValue <= rightValue;
    throw engine::OutOfRangeError("condition: there is no comparison \"{}\"", condition);
}

bool FTUEEnoughCurrencyCondition::IsPassedCondition(const FTUEEnoughCurrencyConditionModel& model) {
    // The balance is the left side, so with "Higher" and a `Value` of 30, a balance of 31 passes
    // and 30 does not.
    return VeyraFTUEHelper::CompareIntWithCondition(inventory_.GetCurrencyValue(model.Id), model.Value,
                                                    model.Condition);
}

bool FTUELoseCountCondition::IsPassedCondition(const FTUELoseCountModel& model) {
    return levels_.TotalLose() == model.Count;
}

bool FTUEPassedLevelCondition::IsPassedCondition(const FTUEPassedLevelConditionModel& model) {
    // A `Level` of 5 passes at a highest level of 5 and at any above it.
    return levels_.MaxLevel() >= model.Level;
}

}  // namespace veyra
