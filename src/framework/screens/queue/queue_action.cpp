/*
 * Implements the life of an action: Execute announces it, waits out the delay and calls Action,
 * and Complete tells the queue and then drops the listeners.
 */
#include "framework/screens/queue/queue_action.h"

#include <utility>

namespace kivo {

IGameQueueAction& IGameQueueAction::SetState(std::any value) {
    state = std::move(value);
    return *this;
}

IGameQueueAction& IGameQueueAction::SetDelay(float time) {
    delay = time;
    return *this;
}

IGameQueueAction& IGameQueueAction::SetDependActions(std::vector<std::string> actionIds) {
    dependActions = std::move(actionIds);
    return *this;
}

BaseQueueAction::BaseQueueAction(std::string id, std::string where) {
    actionId = std::move(id);
    location = std::move(where);
}

void BaseQueueAction::Execute() {
    OnExecute(*this);
    isExecuting = true;
    ActAfterDelay();
}

void BaseQueueAction::Complete() {
    // The completion listeners release the queue's pointers to this action, so one is held here
    // until Dispose has run.
    const auto self = shared_from_this();
    OnComplete(*this);
    Dispose();
}

void BaseQueueAction::Dispose() {
    isExecuting = false;
    OnExecute.Clear();
    OnStart.Clear();
    OnComplete.Clear();
}

engine::Task<> BaseQueueAction::ActAfterDelay() {
    // With the default of -1 there is no wait, and Action runs inside Execute.
    if (delay > 0) co_await engine::Delay(delay, engine::TimeBase::Unscaled);
    const auto self = shared_from_this();
    Action();
}

}  // namespace kivo
