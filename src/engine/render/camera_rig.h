#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// A point of view for a CameraRig to take. It looks the way its own object is turned; with a `target` it
/// keeps that object at `followOffset` from it, and without one it stays where it is put.
class FollowCamera final : public Component {
public:
    Handle<Transform> target;
    /// Along the world's axes.
    Vec3 followOffset{0, 0, -10};
    /// Euler angles in the world to hold while it follows, for one that rides on something that turns.
    std::optional<Vec3> lookAngles;
    /// For each axis, the seconds that it takes to close all but a hundredth of a gap.
    Vec3 damping{1};
    int priority = 0;
    /// How far it shakes, in world units; 0 is still.
    float shakeAmplitude = 0;
    /// Swings a second.
    float shakeFrequency = 12;

    /// Catches up with the target at once, as after a teleport. A new target is glided to otherwise.
    void Snap();

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;
    void Follow(float seconds);
    void PlaceAt(Vec3 position);
    Vec3 ShakenPosition() const;

    /// Where it last was, which a moving parent must not change.
    std::optional<Vec3> position_;

    DESCRIBE(FollowCamera, (Component), target, followOffset, lookAngles, damping, priority, shakeAmplitude,
             shakeFrequency)
};

/// Carries its object, a camera, to the running FollowCamera of the highest priority.
class CameraRig final : public Component {
public:
    /// How long the move from one FollowCamera to another takes.
    float blendSeconds = 1;

    /// Of equal priorities, the last one enabled. Null if none runs.
    static FollowCamera* ActiveCamera();

private:
    void LateUpdate() override;

    Handle<FollowCamera> shown_;
    Vec3 blendFromPosition_;
    Quat blendFromRotation_;
    float blendLeft_ = 0;

    DESCRIBE(CameraRig, (Component), blendSeconds)
};

}  // namespace engine
