/*
 * Runs queued actions for whichever screen is current. A change of the current screen, or an
 * insert at an idle current location, leads through OnStartAtLocation to a Dequeue at the end of
 * the frame. Dequeue picks the first action whose dependencies are complete, Run starts it, and
 * its completion calls Dequeue again.
 */
#include "framework/screens/queue/game_queue_action_services.h"

#include <algorithm>

#include "framework/screens/screen_manager.h"

namespace kivo {
namespace {

using Actions = GameQueueActionServices::Actions;

Actions::iterator FindById(Actions& list, const std::string& actionId) {
    return std::ranges::find(list, actionId, &IGameQueueAction::actionId);
}

void InsertAt(Actions& list, QueueActionPtr action, int index) {
    // In a list of three, index 1 puts the action before the second entry, while 3 or -1 puts it
    // at the end.
    list.insert(index >= 0 && index < std::ssize(list) ? list.begin() + index : list.end(),
                std::move(action));
}

}  // namespace

void GameQueueActionServices::Initialize() {
    screenManager_.CurrentActiveScreen().Subscribe({this, &GameQueueActionServices::OnStartAtLocation});
}

void GameQueueActionServices::OnStartAtLocation(const ScreenPresenterPtr& currentScreen) {
    curLocation_ = currentScreen ? currentScreen->ScreenId() : "";
    const auto list = queueActions_.find(curLocation_);
    // Set before the wait for the end of the frame, so that further inserts in this frame do not
    // each start a pass of their own.
    isDequeuing_ = list != queueActions_.end() && !list->second.empty();
    if (isDequeuing_) DequeueNextFrame(&list->second);
}

bool GameQueueActionServices::Insert(const std::string& location, QueueActionPtr action, int index) {
    Actions& list = queueActions_[location];
    if (const auto waiting = FindById(list, action->actionId); waiting != list.end()) {
        const int position = static_cast<int>(waiting - list.begin());
        list.erase(waiting);
        // With no index given, the replacement takes over the place of the old action. The id is
        // already tracked as not complete, so nothing is added there.
        InsertAt(list, std::move(action), index < 0 ? position : index);
        return false;
    }
    trackUnCompleteActions_.insert(action->actionId);
    InsertAt(list, std::move(action), index);
    if (location == curLocation_ && !isDequeuing_)
        OnStartAtLocation(screenManager_.CurrentActiveScreen().Value());
    return true;
}

bool GameQueueActionServices::Remove(const IGameQueueAction& action) {
    Actions& list = queueActions_[action.location];
    const auto waiting = FindById(list, action.actionId);
    // The head may already be executing and waiting out its delay.
    if (waiting == list.end() || waiting == list.begin()) return false;
    list.erase(waiting);
    return true;
}

void GameQueueActionServices::UpdateIndexInQueue(const QueueActionPtr& action, int index) {
    // The index counts after the removal: moving B to 2 in A, B, C, D gives A, C, B, D. The id
    // stays tracked, so actions that depend on the moved one go on waiting.
    if (Remove(*action)) InsertAt(queueActions_[action->location], action, index);
}

bool GameQueueActionServices::CheckAllDependActionComplete(const IGameQueueAction& action) const {
    return std::ranges::none_of(action.dependActions,
                                [&](const std::string& id) { return trackUnCompleteActions_.contains(id); });
}

engine::Task<> GameQueueActionServices::DequeueNextFrame(Actions* list) {
    co_await engine::NextFrame(engine::Phase::EndOfFrame);
    Dequeue(*list);
}

void GameQueueActionServices::Dequeue(Actions& list) {
    if (list.empty()) isDequeuing_ = false;
    for (const QueueActionPtr& action : list) {
        // An executing action that is still listed is in its delay, and nothing else may start
        // before it.
        if (action->isExecuting) return;
        if (action->location == curLocation_ && CheckAllDependActionComplete(*action)) {
            // Run gets its own copy of the pointer, because the action is erased from the list
            // while Run is still using it.
            return Run(QueueActionPtr(action), list);
        }
    }
}

void GameQueueActionServices::Run(const QueueActionPtr& action, Actions& list) {
    // Once started, the action is off its list, and this entry keeps it alive until it completes.
    running_.push_back(action);
    action->OnComplete.Add({this, [this, &list](IGameQueueAction& completed) {
                                // The id must go before Dequeue, or actions that depend on this
                                // one would still be held back.
                                trackUnCompleteActions_.erase(completed.actionId);
                                std::erase(list, completed.shared_from_this());
                                std::erase(running_, completed.shared_from_this());
                                Dequeue(list);
                            }});
    action->OnStart.Add(
        {this, [&list](IGameQueueAction& started) { std::erase(list, started.shared_from_this()); }});
    // Comes after both listeners are added, since an action without a delay can start and even
    // complete inside this call.
    action->Execute();
}

}  // namespace kivo
