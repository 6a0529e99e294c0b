/*
 * Changes the game's time scale while a clip plays, and moves a timeline's own time when a jump
 * clip has weight. When the mixer is made, the track collects the starts of its marker clips and
 * hands over the player. Each frame the mixer then reads its clips' behaviours, which carry copies
 * of the clips' settings, and writes the target time to that player.
 */
#include "framework/timeline/time_tracks.h"

#include "engine/animation/timeline_player.h"

namespace kivo {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;

std::string DisplayNameOf(const TimeMachineClip& clip) {
    switch (clip.action) {
        case Action::Marker: return "● " + clip.markerLabel;
        case Action::JumpToTime: return fmt::format("↩ {}", clip.timeToJumpTo);
        case Action::JumpToMarker: return "↩\uFE0E  " + clip.markerToJumpTo;
        case Action::Pause: return "||";
    }
    return clip.displayName;
}

}  // namespace

void TimeScaleBehaviour::ProcessFrame(const engine::TimelineFrame& /*frame*/) {
    engine::Time().scale = timeScale;
}

void TimeScaleBehaviour::OnPause() {
    // The scale from before the clip is not restored: 0.5 before it becomes 1 after it.
    engine::Time().scale = 1;
}

std::unique_ptr<engine::TimelineBehaviour> TimeMachineClip::CreateBehaviour() const {
    auto behaviour = std::make_unique<TimeMachineBehaviour>(template_);
    behaviour->action = action;
    behaviour->condition = condition;
    behaviour->markerToJumpTo = markerToJumpTo;
    behaviour->markerLabel = markerLabel;
    behaviour->timeToJumpTo = timeToJumpTo;
    return behaviour;
}

void TimeMachineMixerBehaviour::ProcessFrame(const engine::TimelineFrame& /*frame*/,
                                             std::span<Input> inputs) {
    for (const Input& input : inputs) {
        auto& behaviour = static_cast<TimeMachineBehaviour&>(*input.behaviour);
        // Of the actions, only Pause sets clipExecuted, so a jump clip acts again in each frame in
        // which it has weight. If two jump in one frame, the later input wins.
        if (input.weight <= 0 || behaviour.clipExecuted || !behaviour.ConditionMet()) continue;
        switch (behaviour.action) {
            case Action::Marker: break;
            case Action::JumpToTime: director->time = behaviour.timeToJumpTo; break;
            case Action::JumpToMarker: director->time = StartOfMarker(behaviour.markerToJumpTo); break;
            case Action::Pause: behaviour.clipExecuted = true; break;
        }
    }
}

double TimeMachineMixerBehaviour::StartOfMarker(const std::string& label) const {
    const auto marker = markerClips.find(label);
    if (marker == markerClips.end())
        throw engine::NotFoundError("There is no marker \"{}\" to jump to", label);
    return marker->second;
}

std::unique_ptr<engine::TimelineMixer> TimeMachineTrack::CreateMixer(engine::TimelinePlayer& player) {
    auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
    mixer->director = player;
    for (TimeMachineClip& clip : clips) {
        clip.displayName = DisplayNameOf(clip);
        // try_emplace keeps the first clip in list order, not the earliest: the same label at 5
        // and then at 2 gives 5.
        if (clip.action == Action::Marker) mixer->markerClips.try_emplace(clip.markerLabel, clip.start);
    }
    return mixer;
}

}  // namespace kivo
