#pragma once

#include "engine/animation/timeline_player.h"

namespace drivlo {

/// The curtain between two scenes. It shows, and catches the pointer, from Open until Close has ended.
class TransitionScene final : public engine::Component {
public:
    engine::Handle<engine::TimelinePlayer> openAnimation;
    engine::Handle<engine::TimelinePlayer> closeAnimation;
    engine::Handle<engine::SceneObject> cover;

    /// Ends when the screen is covered.
    engine::Task<> Open();
    engine::Task<> Close();

private:
    engine::Task<> Play(engine::Handle<engine::TimelinePlayer> animation);

    DESCRIBE(TransitionScene, (Component), openAnimation, closeAnimation, cover)
};

}  // namespace drivlo
