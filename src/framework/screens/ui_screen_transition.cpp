/*
 * Plays one timeline at a time and turns the shared event system off while it runs. The player and
 * the completion source are set and cleared together, and each way out of a sequence, including
 * destruction, gives input back.
 */
#include "framework/screens/ui_screen_transition.h"

#include "engine/core/console.h"
#include "engine/ui/event_system.h"

namespace kivo {

void UIScreenTransition::OnCreate() {
    Prepare(introAnimation, "Intro Animation");
    Prepare(outroAnimation, "Outro animation");
}

void UIScreenTransition::OnDestroy() {
    if (playing_) SetActiveInput(true);
}

void UIScreenTransition::Prepare(const engine::Handle<engine::TimelinePlayer>& director,
                                 std::string_view description) {
    if (!director || !director->timeline) {
        return engine::LogWarning(fmt::format("{} for {} is not available", description, Object().name));
    }
    director->updateMode = DirectorUpdateMode;
    director->playOnStart = false;
    director->stopped.Add({this, &UIScreenTransition::OnAnimComplete});
}

engine::Task<> UIScreenTransition::PlayAnim(const engine::Handle<engine::TimelinePlayer>& director) {
    auto superseded = std::exchange(animationTask_, std::nullopt);
    // Cleared before Stop, so that a stop callback finds no current player and OnAnimComplete
    // leaves the completion source alone.
    if (const auto earlier = std::exchange(playing_, nullptr)) {
        earlier->Stop();
        SetActiveInput(true);
    }

    engine::Task<> task;
    // A player that is switched off would never come to its end.
    if (director && director->timeline && director->IsRunning()) {
        task = animationTask_.emplace().GetTask();
        playing_ = director;
        SetActiveInput(false);
        director->time = 0;
        director->Play();
    }
    // Completed last, when the new sequence is already in place, because the waiter may resume and
    // call in here again.
    if (superseded) superseded->Complete();
    return task;
}

void UIScreenTransition::OnAnimComplete(engine::TimelinePlayer& director) {
    // Intro and outro share this callback; only the current player may end the sequence.
    if (playing_.Get() != &director) return;
    playing_ = nullptr;
    // Input comes back first: whoever waited may start a sequence that takes it away again.
    SetActiveInput(true);
    std::exchange(animationTask_, std::nullopt)->Complete();
}

void UIScreenTransition::SetActiveInput(bool value) const {
    if (lockInput) engine::System<engine::EventSystem>().enabled = value;
}

}  // namespace kivo
