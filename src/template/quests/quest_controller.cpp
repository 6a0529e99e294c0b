/*
 * Moves one quest through its status flags. Handlers watch the conditions and sit in one map,
 * keyed by the progress object that each of them works on. Initialize makes the handlers that the
 * stored status calls for, UpdateStatus polls them and adds flags, and CollectReward adds the last
 * flag and pays out. Flags are added here but not taken away: to start over, the manager makes a
 * new controller with new progress.
 */
#include "template/quests/quest_controller.h"

#include <algorithm>

#include "engine/core/console.h"
#include "framework/injection/dependency_container.h"
#include "framework/signals/signal_bus.h"
#include "template/inventory/inventory_data_controller.h"

namespace veyra {

using enum QuestStatus;

void VeyraQuestController::Initialize() {
    AddHandlers(Record.ResetConditions, Progress->ResetProgress);
    if (!Has(Started)) AddHandlers(Record.StartConditions, Progress->StartProgress);
    if (!Has(Shown)) AddHandlers(Record.ShowConditions, Progress->ShowProgress);
    // A completed quest whose reward is still waiting gets its handlers too, as they are kept
    // until it is collected.
    if (Has(Started) && !Has(Collected)) AddHandlers(Record.CompleteConditions, Progress->CompleteProgress);
}

void VeyraQuestController::Dispose() {
    // The map is emptied before the handlers are disposed, so a second call finds nothing to do.
    for (const auto& [progress, handler] : std::exchange(handlers_, {})) handler->Dispose();
}

// Each check sees the flags gained by the one before, so a quest can start, be shown and complete
// in one call. An empty condition list counts as satisfied: a quest without start conditions
// starts at the first update.
void VeyraQuestController::UpdateStatus() {
    if (!Has(Started) && IsSatisfied(Progress->StartProgress)) {
        Gain(Started);
        RemoveHandlers(Progress->StartProgress);
        AddHandlers(Record.CompleteConditions, Progress->CompleteProgress);
        // Announced last, so that a listener finds the new status and the completion handlers in
        // place.
        Announce();
    }
    if (!Has(Shown) && IsSatisfied(Progress->ShowProgress)) {
        Gain(Shown);
        RemoveHandlers(Progress->ShowProgress);
        Announce();
    }
    if (Has(Started) && !Has(Completed) && IsSatisfied(Progress->CompleteProgress)) {
        Gain(Completed);
        Announce();
    }
}

bool VeyraQuestController::CanBeReset() const {
    // Without the test for an empty list, a quest that has no reset conditions would count as
    // satisfied and be reset again and again.
    return !Record.ResetConditions.empty() && Status() != NotCollected &&
           IsSatisfied(Progress->ResetProgress);
}

void VeyraQuestController::CollectReward(const engine::Handle<engine::RectTransform>& startRect) {
    if (Status() != NotCollected) return;
    RemoveHandlers(Progress->CompleteProgress);
    // Set before the rewards go out, so a further call returns at the top and pays nothing twice.
    // An unknown reward is logged and skipped, and the quest still counts as collected.
    Gain(Collected);
    for (const auto& reward : Record.Rewards) {
        if (inventory_.IsKnownReward(reward->Id())) {
            inventory_.AddGenericReward(reward->Id(), reward->Value(), "quest_" + Record.Id, startRect);
        } else {
            engine::LogError(fmt::format("Quest {} has the unknown reward {}", Record.Id, reward->Id()));
        }
    }
}

VeyraQuestController::Handlers VeyraQuestController::GetCompleteProgressHandlers() const {
    Handlers handlers;
    // Walks the progress list and not the map, which keeps the order of the conditions.
    for (const auto& progress : Progress->CompleteProgress) {
        if (handlers_.contains(progress.get())) handlers.push_back(handlers_.at(progress.get()));
    }
    return handlers;
}

VeyraQuestController::Handlers VeyraQuestController::GetAllProgressHandlers() const {
    Handlers handlers;
    for (const auto& [progress, handler] : handlers_) handlers.push_back(handler);
    return handlers;
}

float VeyraQuestController::CompletedShare() const {
    // A collected quest has no completion handlers left, and without this line its bar would drop
    // to 0.
    if (Has(Completed)) return 1;
    const Handlers handlers = GetCompleteProgressHandlers();
    if (handlers.empty()) return 0;
    const IConditionHandler& last = *handlers.back();
    // 3 of 4 gives 0.75. A negative progress counts as 0, and a maximum below 1 as 1, which rules
    // out a division by zero.
    return last.IsSatisfied() ? 1 : std::max(last.CurrentProgress(), 0.f) / std::max(last.MaxProgress(), 1.f);
}

engine::Task<> VeyraQuestController::HandleRedirect() {
    for (const auto& target : Record.Target) {
        // Made afresh, and by the scene: quests last for the run, but a state machine dies with its scene.
        const auto handler =
            kivo::GetCurrentContainer().Instantiate(target->GetTypeHandle()).As<IRedirectTarget::IHandler>();
        handler->SetRedirectTarget(*target);
        co_await handler->Handle();
    }
}

void VeyraQuestController::AddHandlers(const ConditionList& conditions, const ProgressList& progresses) {
    // Conditions and progresses are paired by index; a progress list that is too short throws at
    // the lookup.
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const auto& progress = progresses.at(i);
        if (handlers_.contains(progress.get())) continue;
        const auto handler = container_.Instantiate(progress->HandlerType()).As<IConditionHandler>();
        handler->SetCondition(conditions[i]);
        handler->SetProgress(progress);
        handler->Initialize();
        // Reached only if Initialize did not throw, so a handler that failed is not in the map and
        // its condition counts as unsatisfied.
        handlers_.try_emplace(progress.get(), handler);
    }
}

void VeyraQuestController::RemoveHandlers(const ProgressList& progresses) {
    for (const auto& progress : progresses) {
        const auto found = handlers_.find(progress.get());
        if (found == handlers_.end()) continue;
        found->second->Dispose();
        handlers_.erase(found);
    }
}

bool VeyraQuestController::IsSatisfied(const ProgressList& progresses) const {
    // A handler that failed to start was logged then; its quest waits, and holds no other up.
    return std::ranges::all_of(progresses, [this](const auto& progress) {
        const auto found = handlers_.find(progress.get());
        return found != handlers_.end() && found->second->IsSatisfied();
    });
}

void VeyraQuestController::Announce() {
    signalBus_.Fire(QuestStatusChangedSignal{this});
}

}  // namespace veyra
