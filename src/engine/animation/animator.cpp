/*
 * Drives each motion from a rest pose plus an accumulated spin and a sine swing, so rounding
 * errors do not build up in the target's transform. Update pairs motions with progress_ by index,
 * and Advance fades a motion's strength in or out by its flag before writing the result.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.15f;

}  // namespace

void Animator::SetBool(const std::string& flag, bool value) {
    if (value) {
        flags_.insert(flag);
    } else {
        flags_.erase(flag);
    }
}

void Animator::Update() {
    // The rest pose is read once, before this motion first moves its target. Entries are matched
    // by index, so motions must keep their order afterwards.
    while (progress_.size() < motions.size()) {
        const Transform& target = TargetOf(motions[progress_.size()]);
        progress_.push_back({.restPosition = target.LocalPosition(), .restRotation = target.LocalRotation()});
    }
    const float seconds = useUnscaledTime ? Time().UnscaledDelta() : Time().Delta();
    for (size_t i = 0; i < motions.size(); ++i) {
        // A handle that was set but no longer resolves is skipped here; TargetOf would otherwise
        // fall back to the animator's own transform and move that.
        const bool isTargetGone = motions[i].target != Handle<Transform>() && !motions[i].target;
        if (!isTargetGone) Advance(motions[i], progress_[i], seconds);
    }
}

Transform& Animator::TargetOf(const Movement& motion) const {
    return motion.target ? *motion.target : GetTransform();
}

void Animator::Advance(const Movement& motion, Progress& progress, float seconds) const {
    const bool isOn = motion.when.empty() || GetBool(motion.when);
    if (!isOn && progress.strength == 0) return;
    // A frame of 0.03 seconds changes the strength by 0.03 / 0.15 = 0.2, so a full fade takes five
    // such frames.
    progress.strength =
        std::clamp(progress.strength + (isOn ? seconds : -seconds) / kBlendSeconds, 0.0f, 1.0f);
    progress.spun = glm::mod(progress.spun + motion.spin * progress.strength * seconds, 360.0f);
    if (motion.period > 0) progress.swings = glm::fract(progress.swings + seconds / motion.period);
    const float swing =
        progress.strength * std::sin((progress.swings + motion.phase) * 2 * std::numbers::pi_v<float>);

    Transform& target = TargetOf(motion);
    if (motion.bob != Vec3{}) target.SetLocalPosition(progress.restPosition + motion.bob * swing);
    if (motion.spin != Vec3{} || motion.rock != Vec3{}) {
        // Rock stands to the left of the spin, so its axes stay those of the rest pose and do not
        // turn with the spinning part.
        target.SetLocalRotation(progress.restRotation * FromEuler(motion.rock * swing) *
                                FromEuler(progress.spun));
    }
}

}  // namespace engine
