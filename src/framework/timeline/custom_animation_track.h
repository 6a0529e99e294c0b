#pragma once

#include <string>

#include "engine/animation/animation.h"

namespace kivo {

class CustomAnimationBehaviour final : public engine::TimelineBehaviour {
public:
    std::string animationName;
    float startTime = 0;
    engine::WrapMode wrapMode = engine::WrapMode::Once;
    bool crossFade = false;
    float speed = 1;

    DESCRIBE(CustomAnimationBehaviour, (), animationName, startTime, wrapMode, crossFade, speed)
};

using CustomAnimationClip = engine::BehaviourClip<CustomAnimationBehaviour>;

class CustomAnimationMixerBehaviour final : public engine::TimelineMixer {
public:
    void ProcessFrame(const engine::TimelineFrame& frame, std::span<Input> inputs) override;
};

/// Bound to an object with an Animation, which plays the state that the active clip names.
class CustomAnimationTrack final
    : public engine::ClipTrack<CustomAnimationClip, CustomAnimationMixerBehaviour> {
    DESCRIBE(CustomAnimationTrack, (ClipTrack))
};

}  // namespace kivo
