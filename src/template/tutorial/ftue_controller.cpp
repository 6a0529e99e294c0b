/*
 * Keeps track of the one active tutorial step and drives its highlight. Activating a step stores
 * its id and starts the highlight task, which sets up the button callback, the hand and then the
 * tooltip signal; deactivating it clears the id and undoes the highlight.
 */
#include "template/tutorial/ftue_controller.h"

#include "framework/signals/signal_bus.h"
#include "template/highlight/highlight_controller.h"
#include "template/tutorial/ftue_signals.h"
#include "template/tutorial/ftue_steps.h"

namespace veyra {

void VeyraFTUEController::DoActiveFTUE(const std::string& stepId) {
    currentActiveStepId_ = stepId;
    // The task is not awaited, so this call can return before the highlight is in place.
    SetHighlight(stepId);
}

void VeyraFTUEController::DoDeactiveFTUE(const std::string& stepId) {
    if (stepId != currentActiveStepId_) return;
    const VeyraFTUERecord& step = steps_.at(stepId);
    currentActiveStepId_.clear();
    // A step without a path has no highlight to turn off.
    if (step.HighLightPath.empty()) return;
    if (step.HideOnComplete && highlightedObject_) highlightedObject_->SetActive(false);
    highlight_->TurnOffHighlight();
}

engine::Task<> VeyraFTUEController::SetHighlight(std::string stepId) {
    // Copied so that the step's data stays valid across the `co_await` below.
    const VeyraFTUERecord step = steps_.at(stepId);
    // Forgets the previous step's object, so that ending this step during the wait cannot hide it.
    highlightedObject_ = nullptr;
    const engine::Callback<> onButtonDown(
        this, [this, stepId] { signalBus_.Fire(FTUEButtonClickSignal{{stepId}}); });
    co_await highlight_->SetHighlight(step.HighLightPath, step.ButtonCanClick, onButtonDown);
    highlight_->ConfigHand(TypeConfigHand::AllAppear,
                           {step.HandSizeDelta, step.Radius, step.HandAnchor, step.HandRotation});

    highlightedObject_ = highlight_->GetHighlightedObject();
    if (highlightedObject_) {
        signalBus_.Fire(FTUEShowTooltipSignal{step.TooltipText, highlightedObject_, step.TooltipDuration});
    }
}

}  // namespace veyra
