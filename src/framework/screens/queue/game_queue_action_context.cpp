/*
 * Wraps callbacks, timelines, tweens and screen openings in queue actions and hands them to
 * GameQueueActionServices. Each builder ends in Add, which appends the action to the list of its
 * location and returns it, so the caller can still set a delay, dependencies or a priority.
 */
#include "framework/screens/queue/game_queue_action_context.h"

#include "engine/core/console.h"

namespace kivo {

QueueActionPtr GameQueueActionContext::AddCommonActionToQueueAction(
    engine::Callback<IGameQueueAction&> action, std::string actionId, std::string location,
    bool autoHandleComplete) {
    const auto queued = std::make_shared<BaseQueueAction>(std::move(actionId), std::move(location));
    // The listener is bound to the raw pointer because a shared one, held in the action's own
    // event, would keep the action alive in a cycle.
    queued->OnStart.Add(
        {queued.get(), [action = std::move(action), autoHandleComplete](IGameQueueAction& started) {
             // A failing callback is logged here, so Complete below is still reached and the queue
             // does not stall.
             engine::LogFailureOf([&] { action(started); });
             // A callback whose owner has died will never complete the action itself.
             if (autoHandleComplete || !action) started.Complete();
         }});
    return Add(queued);
}

QueueActionPtr GameQueueActionContext::AddTimelineToQueueAction(
    engine::Handle<engine::TimelinePlayer> timeline, std::string actionId, std::string location) {
    return Add(std::make_shared<PlayTimelineQueueAction>(std::move(timeline), std::move(actionId),
                                                         std::move(location)));
}

QueueActionPtr GameQueueActionContext::AddTweenToQueueAction(engine::Tween tween, std::string actionId,
                                                             std::string location) {
    return Add(
        std::make_shared<PlayTweenQueueAction>(std::move(tween), std::move(actionId), std::move(location)));
}

QueueActionPtr GameQueueActionContext::SetPriority(QueueActionPtr action, int priority) {
    // The head of a list is not moved, yet the action is returned all the same.
    gameQueueActionServices_.UpdateIndexInQueue(action, priority);
    return action;
}

QueueActionPtr GameQueueActionContext::AddScreen(const std::string& presenterName,
                                                 const std::string& actionId, std::string location,
                                                 ShowPopupQueueAction::Opener open) {
    if (location.empty()) {
        const ScreenPresenterPtr& current = screenManager_.CurrentActiveScreen().Value();
        if (!current)
            throw engine::InvalidOperationError("There is no current screen to queue {} at", presenterName);
        location = current->ScreenId();
    }
    // Without an id, a presenter named Foo gives "ShowScreen_Foo". Queuing it twice at one
    // location therefore replaces the waiting action instead of adding a second.
    return Add(std::make_shared<ShowPopupQueueAction>(
        std::move(open), actionId.empty() ? "ShowScreen_" + presenterName : actionId, std::move(location)));
}

QueueActionPtr GameQueueActionContext::Add(QueueActionPtr action) {
    gameQueueActionServices_.Append(action);
    return action;
}

}  // namespace kivo
