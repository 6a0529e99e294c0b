/*
 * Plays named timelines by writing keyframe values straight onto scene objects. CrossFade only
 * stores names and restarts the fade clock; Update then applies the outgoing state at full weight
 * and the current one over it at the growing weight, so the mix depends on that order. Once the
 * current state ends, its name is cleared and Update idles until another starts.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/keyframe_track.h"

namespace engine {
namespace {

double Wrapped(double time, double duration, WrapMode mode) {
    if (duration <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop: return glm::mod(time, duration);
        // With a duration of 2, time 3 gives 2 - |3 - 2| = 1: one second into the way back.
        case WrapMode::PingPong: return duration - std::abs(glm::mod(time, 2 * duration) - duration);
        default: return std::clamp(time, 0.0, duration);
    }
}

}  // namespace

AnimationState* Animation::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    if (!FindState(name)) throw NotFoundError("{} has no animation \"{}\"", Object().name, name);
    if (IsPlaying(name)) return;
    fadingOut_ = std::exchange(current_, name);
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0;
}

void Animation::Update() {
    if (current_.empty()) return;
    fadeElapsed_ += Time().Delta();
    // A fade of 0 seconds fails the comparison, so the weight is 1 at once and nothing is divided
    // by zero.
    const float weight = fadeElapsed_ < fadeSeconds_ ? fadeElapsed_ / fadeSeconds_ : 1;
    AnimationState* previous = FindState(fadingOut_);
    if (previous && weight < 1) Advance(*previous, 1);

    AnimationState* state = FindState(current_);
    if (!state || !Advance(*state, weight)) current_.clear();
}

bool Animation::Advance(AnimationState& state, float weight) {
    const double duration = state.timeline->Duration();
    state.time += Time().Delta() * state.speed;
    for (const TimelineTrack* track : state.timeline->OutputTracks()) {
        const auto* keyframes = dynamic_cast<const KeyframeTrack*>(track);
        SceneObject* bound = keyframes && !track->muted ? track->FindBound(GetTransform()) : nullptr;
        if (bound) keyframes->Apply(*bound, Wrapped(state.time, duration, state.wrapMode), weight);
    }
    // Judged after the tracks are applied, so a Once state writes its clamped end pose before it
    // stops.
    return state.wrapMode != WrapMode::Once || (state.time >= 0 && state.time < duration);
}

}  // namespace engine
