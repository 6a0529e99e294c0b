/*
 * Offers typed entry points for queuing screens, callbacks, timelines and tweens. The screen
 * templates turn a presenter class into its name and an opener, a function that opens the screen
 * later, and pass both to the untyped AddScreen. A model travels in the action's state until the
 * opener takes it out at the action's turn.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/screens/queue/game_queue_action_services.h"
#include "framework/screens/queue/queue_actions.h"
#include "framework/screens/screen_helper.h"
#include "framework/screens/screen_manager.h"

namespace kivo {

/// Builds actions and queues them. For a screen, an empty id means "ShowScreen_" and the presenter's name,
/// and an empty location means the current screen, of which there must then be one.
class GameQueueActionContext {
public:
    // Both services are held by reference and must outlive this object. Queued openers refer to
    // the screen manager as well, so it must also outlive them.
    GameQueueActionContext(GameQueueActionServices& gameQueueActionServices, IScreenManager& screenManager)
        : gameQueueActionServices_(gameQueueActionServices), screenManager_(screenManager) {}

    template <class TPresenter>
    QueueActionPtr AddScreenToQueueAction(const std::string& actionId = "",
                                          const std::string& location = "") {
        return AddScreen(engine::NameOf<TPresenter>(), actionId, location,
                         [&screens = screenManager_](const std::any&) {
                             // This presenter takes no model, so the opener ignores the action's
                             // state.
                             return AsAnyScreen(screens.GetLifetime(), screens.OpenScreen<TPresenter>());
                         });
    }
    template <class TPresenter>
    QueueActionPtr AddScreenToQueueAction(std::shared_ptr<typename TPresenter::Model> model,
                                          const std::string& actionId = "",
                                          const std::string& location = "") {
        auto action = AddScreen(
            engine::NameOf<TPresenter>(), actionId, location,
            [&screens = screenManager_](const std::any& state) {
                // The cast needs exactly this shared pointer type. If SetState has since stored
                // another type, the cast throws when the action starts; ShowPopupQueueAction logs
                // that and completes, so the queue goes on.
                auto stored = std::any_cast<std::shared_ptr<typename TPresenter::Model>>(state);
                return AsAnyScreen(screens.GetLifetime(), screens.OpenScreen<TPresenter>(std::move(stored)));
            });
        // Setting the state after queuing is in time, because the queue waits for the end of the
        // frame before it runs a newly added action.
        action->SetState(std::move(model));
        return action;
    }

    // These two queue at the screen of the view class TLocationView in the current scene.
    template <class TPresenter, class TLocationView>
    QueueActionPtr AddScreenToQueueAction(const std::string& actionId = "") {
        // The identifier is built now, from the scene current at this call, and does not follow a
        // later scene change.
        return AddScreenToQueueAction<TPresenter>(actionId, ScreenHelper::GetScreenId<TLocationView>());
    }
    template <class TPresenter, class TLocationView>
    QueueActionPtr AddScreenToQueueAction(std::shared_ptr<typename TPresenter::Model> model,
                                          const std::string& actionId = "") {
        return AddScreenToQueueAction<TPresenter>(std::move(model), actionId,
                                                  ScreenHelper::GetScreenId<TLocationView>());
    }

    // With autoHandleComplete false, the callback or something it starts must call Complete on the
    // action, or the actions behind it keep waiting.
    QueueActionPtr AddCommonActionToQueueAction(engine::Callback<IGameQueueAction&> action,
                                                std::string actionId, std::string location,
                                                bool autoHandleComplete = true);
    QueueActionPtr AddTimelineToQueueAction(engine::Handle<engine::TimelinePlayer> timeline,
                                            std::string actionId, std::string location);
    QueueActionPtr AddTweenToQueueAction(engine::Tween tween, std::string actionId, std::string location);
    /// Moves a waiting action to that index of its list.
    QueueActionPtr SetPriority(QueueActionPtr action, int priority);

private:
    // Widens a task for one presenter class to a task for the common presenter pointer, which
    // Opener has to return. The unnamed lifetime is the screen manager's and is there to bind the
    // coroutine to it.
    template <class TPresenter>
    static engine::Task<ScreenPresenterPtr> AsAnyScreen(engine::Lifetime,
                                                        engine::Task<std::shared_ptr<TPresenter>> opening) {
        co_return co_await opening;
    }

    QueueActionPtr AddScreen(const std::string& presenterName, const std::string& actionId,
                             std::string location, ShowPopupQueueAction::Opener open);
    QueueActionPtr Add(QueueActionPtr action);

    GameQueueActionServices& gameQueueActionServices_;
    IScreenManager& screenManager_;

    DESCRIBE(GameQueueActionContext, ())
};

}  // namespace kivo
