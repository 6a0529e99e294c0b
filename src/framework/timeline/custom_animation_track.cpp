/*
 * Each frame, starts on the bound Animation the state named by each clip with weight, unless that
 * state is already playing.
 */
#include "framework/timeline/custom_animation_track.h"

namespace kivo {
namespace {

constexpr float kCrossFadeSeconds = 0.5f;

}  // namespace

void CustomAnimationMixerBehaviour::ProcessFrame(const engine::TimelineFrame& frame,
                                                 std::span<Input> inputs) {
    auto* animation = frame.Bound<engine::Animation>();
    if (!animation) return;
    for (const Input& input : inputs) {
        if (input.weight <= 0) continue;
        const auto& wanted = static_cast<const CustomAnimationBehaviour&>(*input.behaviour);
        animation->SetEnabled(true);
        engine::AnimationState* state = animation->FindState(wanted.animationName);
        // A playing state is left alone, so start time, wrap mode, fade and speed are applied once
        // per start; applied every frame, they would hold it at startTime.
        if (!state || animation->IsPlaying(state->name)) continue;

        state->time = wanted.startTime;
        state->wrapMode = wanted.wrapMode;
        animation->CrossFade(state->name, wanted.crossFade ? kCrossFadeSeconds : 0);
        state->speed = wanted.speed;
    }
}

}  // namespace kivo
