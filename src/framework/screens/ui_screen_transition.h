#pragma once

#include <optional>

#include "engine/animation/timeline_player.h"
#include "engine/scene/scene_object.h"

namespace kivo {

/// Plays a view's intro and outro, with all interface input off meanwhile. The lock is not counted.
class UIScreenTransition final : public engine::Component {
public:
    engine::Handle<engine::TimelinePlayer> introAnimation;
    engine::Handle<engine::TimelinePlayer> outroAnimation;
    bool lockInput = true;
    engine::TimelineUpdateMode DirectorUpdateMode = engine::TimelineUpdateMode::UnscaledGameTime;

    /// Each ends when its sequence stops, or when another sequence takes over; at once if there is none.
    engine::Task<> PlayIntroAnim() { return PlayAnim(introAnimation); }
    engine::Task<> PlayOutroAnim() { return PlayAnim(outroAnimation); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Prepare(const engine::Handle<engine::TimelinePlayer>& director, std::string_view description);
    engine::Task<> PlayAnim(const engine::Handle<engine::TimelinePlayer>& director);
    void OnAnimComplete(engine::TimelinePlayer& director);
    void SetActiveInput(bool value) const;

    engine::Handle<engine::TimelinePlayer> playing_;
    std::optional<engine::CompletionSource<>> animationTask_;

    DESCRIBE(UIScreenTransition, (Component), introAnimation, outroAnimation, lockInput, DirectorUpdateMode)
};

}  // namespace kivo
