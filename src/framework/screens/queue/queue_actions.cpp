/*
 * Gives three kinds of action their work and their moment of completion. A screen action completes
 * when its screen stops being open, a timeline action when its timeline stops, and a tween action
 * when its tween ends. Each tells the OnStart listeners through the base Action before it begins.
 */
#include "framework/screens/queue/queue_actions.h"

#include "engine/core/console.h"

namespace kivo {

ShowPopupQueueAction::ShowPopupQueueAction(Opener open, std::string id, std::string where)
    : BaseQueueAction(std::move(id), std::move(where)), open_(std::move(open)) {}

void ShowPopupQueueAction::Action() {
    BaseQueueAction::Action();
    Show();
}

engine::Task<> ShowPopupQueueAction::Show() {
    ScreenPresenterPtr screen;
    try {
        const engine::Task<ScreenPresenterPtr> opening = open_(state);
        // Ended yields the outcome without throwing. A cancelled opening leaves the screen null,
        // while a failed one throws from Result and is logged below.
        if (co_await opening.Ended() != engine::TaskStatus::Cancelled) screen = opening.Result();
    } catch (...) {
        engine::LogException(std::current_exception());
    }
    // A null screen satisfies this at once, so a failed opening does not block the queue.
    co_await engine::WaitUntil([screen] {
        return !screen || screen->IsDropped() || screen->GetScreenStatus() != ScreenStatus::Opened;
    });
    Complete();
}

PlayTimelineQueueAction::PlayTimelineQueueAction(engine::Handle<engine::TimelinePlayer> timeline,
                                                 std::string id, std::string where)
    : BaseQueueAction(std::move(id), std::move(where)), timeline_(std::move(timeline)) {}

void PlayTimelineQueueAction::Execute() {
    if (timeline_) timeline_->stopped.Add({this, &PlayTimelineQueueAction::Complete});
    BaseQueueAction::Execute();
}

void PlayTimelineQueueAction::Dispose() {
    BaseQueueAction::Dispose();
    // Without this, a later stop of the same timeline would complete the action again.
    if (timeline_) timeline_->stopped.Remove({this, &PlayTimelineQueueAction::Complete});
}

void PlayTimelineQueueAction::Action() {
    BaseQueueAction::Action();
    // The queue outlives scenes, and the timeline may have gone with one.
    if (!timeline_) return Complete();
    timeline_->Play();
}

PlayTweenQueueAction::PlayTweenQueueAction(engine::Tween tween, std::string id, std::string where)
    : BaseQueueAction(std::move(id), std::move(where)), tween_(std::move(tween)) {
    tween_.Pause();
}

void PlayTweenQueueAction::Action() {
    BaseQueueAction::Action();
    Play();
}

engine::Task<> PlayTweenQueueAction::Play() {
    tween_.Play();
    // Waiting for Ended rather than the task itself lets Complete run however the tween finishes.
    co_await tween_.ToTask().Ended();
    Complete();
}

}  // namespace kivo
