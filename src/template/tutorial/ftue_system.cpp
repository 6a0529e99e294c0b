/*
 * Runs the tutorial as a chain driven by signals. A trigger signal sets the scene objects of its
 * step and, if the step may start, leads through an optional popup to reward, timer and
 * activation. A click, an action or the timer's own signal finishes the step, records it and
 * triggers the next one. Both handlers log a failure instead of letting it out to the sender.
 */
#include "template/tutorial/ftue_system.h"

#include <algorithm>

#include "engine/core/console.h"
#include "framework/signals/signal_bus.h"
#include "template/progress/ftue_data_controller.h"
#include "template/tutorial/ftue_conditions.h"
#include "template/tutorial/ftue_controller.h"
#include "template/tutorial/ftue_steps.h"
#include "template/widgets/show_objects.h"

namespace veyra {

VeyraFTUESystem::VeyraFTUESystem(kivo::SignalBus& signalBus, VeyraFTUEDataController& data,
                                 VeyraFTUEBlueprintDataHandler& steps, VeyraFTUEController& controller,
                                 std::vector<std::shared_ptr<IFtueCondition>> conditions)
    : signalBus_(signalBus), data_(data), steps_(steps), controller_(controller) {
    for (const auto& condition : conditions) {
        if (!IDToFtueConditions_.try_emplace(condition->Id(), condition).second) {
            throw engine::ArgumentError("Two tutorial conditions have the id {}", condition->Id());
        }
    }
}

void VeyraFTUESystem::Initialize() {
    signalBus_.Subscribe<FTUETriggerSignal>({this, &VeyraFTUESystem::OnTrigger});
    signalBus_.Subscribe<FTUEButtonClickSignal>({this, &VeyraFTUESystem::OnFTUEStepFinishedHandler});
    signalBus_.Subscribe<FTUEDoActionSignal>({this, &VeyraFTUESystem::OnFTUEStepFinishedHandler});
}

bool VeyraFTUESystem::IsFTUECompleted(const std::string& stepId) const {
    return data_.IsFinishedStep(stepId);
}

bool VeyraFTUESystem::IsFTUEPassed(const std::string& stepId) const {
    return AllConditions(stepId, &IFtueCondition::IsPassedCondition);
}

bool VeyraFTUESystem::CanTrigger(const std::string& stepId) const {
    return AllConditions(stepId, &IFtueCondition::CanTrigger);
}

bool VeyraFTUESystem::CanTriggerFTUE(const std::string& stepId) const {
    return !IsFTUECompleted(stepId) && CanTrigger(stepId) &&
           std::ranges::all_of(steps_.at(stepId).RequireTriggerComplete,
                               [this](const std::string& required) { return IsFTUECompleted(required); });
}

// Triggers come while a screen is opening, and that must go on whatever is wrong with a step.
void VeyraFTUESystem::OnTrigger(const FTUETriggerSignal& signal) {
    engine::LogFailureOf([&] { Trigger(signal.StepId); });
}

void VeyraFTUESystem::OnFTUEStepFinishedHandler(const IHaveStepId& signal) {
    engine::LogFailureOf([&] { FinishStep(signal.StepId); });
}

void VeyraFTUESystem::Trigger(const std::string& stepId) {
    // The id is empty when a finished step names no successor, which ends the chain.
    if (stepId.empty() || controller_.ThereIsFTUEActive()) return;
    const VeyraFTUERecord& step = steps_.at(stepId);

    // At most one of the two flags is set. A step that can start shows the first and third groups,
    // one that is still before its conditions only the second, and a finished one only the first.
    const bool starts = CanTriggerFTUE(stepId);
    const bool isBefore = !starts && IsBeforeFTUE(stepId);
    ShowObjects(StepIdToEnableOnAndAfterFTUESceneObjects[stepId], !isBefore);
    ShowObjects(StepIdToShowBeforeFTUESceneObjects[stepId], isBefore);
    ShowObjects(StepIdToShowOnFTUESceneObjects[stepId], starts);
    if (!starts) return;

    if (!step.ShowUnlockPopup) return StartStep(stepId);
    // The popup may close after this call has returned, so the callback keeps its own copy of the
    // id.
    signalBus_.Fire(FTUEShowUnlockPopupSignal{.OnClose = {this, [this, stepId] { StartStep(stepId); }},
                                              .ItemId = step.ItemId,
                                              .NextScreenName = step.NextScreenName,
                                              .DestinationName = step.DestinationName});
}

void VeyraFTUESystem::StartStep(const std::string& stepId) {
    steps_.GiveReward(stepId);
    const float seconds = steps_.at(stepId).TooltipDuration;
    // A duration of zero or less starts no timer, and the step then waits for a click or an
    // action.
    if (seconds > 0) FinishAfter(timerByStep_[stepId].Renew(), stepId, seconds);
    controller_.DoActiveFTUE(stepId);
}

// The id is taken by value, because a reference parameter could dangle once the coroutine is
// suspended.
engine::Task<> VeyraFTUESystem::FinishAfter(engine::Lifetime, std::string stepId, float seconds) {
    co_await engine::Delay(seconds);
    signalBus_.Fire(FTUEDoActionSignal{{stepId}});
}

void VeyraFTUESystem::FinishStep(const std::string& stepId) {
    // An unknown id throws here, before anything is recorded.
    const std::string next = steps_.at(stepId).NextStepId;
    timerByStep_.erase(stepId);
    steps_.CompleteStep(stepId);
    ShowObjects(StepIdToShowOnFTUESceneObjects[stepId], false);
    controller_.DoDeactiveFTUE(stepId);
    // Has to follow the deactivation, since Trigger does nothing while the controller has an
    // active step.
    Trigger(next);
}

bool VeyraFTUESystem::AllConditions(const std::string& stepId,
                                    bool (IFtueCondition::*test)(const std::string&)) const {
    // A step with no conditions passes either test, so it counts as passed even before it starts,
    // and its "before" objects stay hidden. A condition id that nobody registered throws when the
    // check reaches it.
    return std::ranges::all_of(
        steps_.at(stepId).GetRequireCondition(), [&](const RequireCondition& required) {
            return std::invoke(test, IDToFtueConditions_.at(required.RequireId), required.ConditionDetail);
        });
}

}  // namespace veyra
