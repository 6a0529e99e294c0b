#pragma once

#include <functional>

#include "engine/animation/timeline_player.h"
#include "engine/animation/tween.h"
#include "framework/screens/queue/queue_action.h"
#include "framework/screens/screen_presenter.h"

namespace kivo {

/// Opens a screen, and completes when that is no longer open, or could not be opened.
class ShowPopupQueueAction final : public BaseQueueAction {
public:
    /// Opens the screen, with the action's state as its model if it takes one.
    using Opener = std::function<engine::Task<ScreenPresenterPtr>(const std::any& state)>;

    ShowPopupQueueAction(Opener open, std::string id, std::string where);

private:
    void Action() override;
    engine::Task<> Show();

    Opener open_;
};

class PlayTimelineQueueAction final : public BaseQueueAction {
public:
    PlayTimelineQueueAction(engine::Handle<engine::TimelinePlayer> timeline, std::string id,
                            std::string where);

    void Execute() override;
    void Dispose() override;

private:
    void Action() override;

    engine::Handle<engine::TimelinePlayer> timeline_;
};

/// Holds the tween still until its turn.
class PlayTweenQueueAction final : public BaseQueueAction {
public:
    PlayTweenQueueAction(engine::Tween tween, std::string id, std::string where);

private:
    void Action() override;
    engine::Task<> Play();

    engine::Tween tween_;
};

}  // namespace kivo
