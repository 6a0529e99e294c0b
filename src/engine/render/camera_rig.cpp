/*
 * Moves follow cameras after their targets and lets the rig show the one with the highest
 * priority. Each frame all of them follow first, then the rig takes the active one's shaken
 * position and rotation, blending from its own last pose after a change.
 */
#include "engine/render/camera_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/stage.h"

namespace engine {
namespace {

/// The part of a gap that is left after the damping time.
constexpr float kResidue = 0.01f;

/// Smooth, in -1..1, and with no period that the eye can find.
float Wobble(double phase) {
    // The weights add up to 1, which keeps the sum in range.
    return static_cast<float>(0.6 * std::sin(phase) + 0.4 * std::sin(phase * std::numbers::phi + 1));
}

}  // namespace

void FollowCamera::Snap() {
    if (target) PlaceAt(target->Position() + followOffset);
}

void FollowCamera::Follow(float seconds) {
    if (!target) return;
    // The first update after enabling jumps to the goal instead of gliding in from an old place.
    if (!position_) Snap();
    const Vec3 goal = target->Position() + followOffset;
    Vec3 gap = *position_ - goal;
    for (int axis = 0; axis < 3; ++axis) {
        // With a damping of 1 second, half a second leaves 0.1 of the gap, and two quarters leave
        // the same, so the frame rate does not matter. Zero damping closes it at once.
        gap[axis] *= damping[axis] > 0 ? std::pow(kResidue, seconds / damping[axis]) : 0;
    }
    PlaceAt(goal + gap);
}

void FollowCamera::PlaceAt(Vec3 position) {
    position_ = position;
    GetTransform().SetPosition(position);
    if (lookAngles) GetTransform().SetEulerAngles(*lookAngles);
}

Vec3 FollowCamera::ShakenPosition() const {
    const double phase = 2 * std::numbers::pi * shakeFrequency * Time().Seconds();
    const Vec3 shake(Wobble(phase), Wobble(phase * 0.83 + 2), 0);
    // The shake is never stored, so it cannot disturb the following.
    return GetTransform().Position() + GetTransform().Rotation() * shake * shakeAmplitude;
}

void FollowCamera::OnEnable() {
    position_.reset();
    System<Stage>().followCameras.push_back(this);
}

void FollowCamera::OnDisable() {
    std::erase(System<Stage>().followCameras, this);
}

FollowCamera* CameraRig::ActiveCamera() {
    const auto& cameras = System<Stage>().followCameras;
    // Walking backwards makes the latest enabled win a tie.
    const auto best = std::ranges::max_element(cameras.rbegin(), cameras.rend(), {}, &FollowCamera::priority);
    return best == cameras.rend() ? nullptr : *best;
}

void CameraRig::LateUpdate() {
    // Hidden cameras follow too, so a switch finds them in place.
    for (FollowCamera* camera : System<Stage>().followCameras) camera->Follow(Time().Delta());
    FollowCamera* active = ActiveCamera();
    if (!active) return;

    Transform& transform = GetTransform();
    if (active != shown_.Get()) {
        // The first camera appears at once. A change during a blend starts from wherever the rig
        // is.
        blendLeft_ = shown_ ? blendSeconds : 0;
        blendFromPosition_ = transform.Position();
        blendFromRotation_ = transform.Rotation();
        shown_ = active;
    }
    blendLeft_ = std::max(0.f, blendLeft_ - Time().Delta());
    // Falls from 1 to 0. The check also covers a blend of zero length, where smoothstep would
    // divide by zero.
    const float lag = blendLeft_ > 0 ? glm::smoothstep(0.f, blendSeconds, blendLeft_) : 0;
    transform.SetPosition(glm::mix(active->ShakenPosition(), blendFromPosition_, lag));
    transform.SetRotation(glm::slerp(active->GetTransform().Rotation(), blendFromRotation_, lag));
}

}  // namespace engine
