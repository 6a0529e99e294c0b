#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

// Tweens of a transform, which owns them: `KillTweens(&transform)` stops them all. Each starts from the value
// that the transform has when the tween's turn comes. Angles are Euler degrees.

namespace engine {

Tween Move(Handle<Transform> target, Vec3 to, float seconds);
Tween MoveLocal(Handle<Transform> target, Vec3 to, float seconds);
/// These two leave the other coordinates free.
Tween MoveY(Handle<Transform> target, float to, float seconds);
Tween MoveLocalY(Handle<Transform> target, float to, float seconds);
/// Takes as long as the present distance needs.
Tween MoveAtSpeed(Handle<Transform> target, Vec3 to, float unitsPerSecond);
/// Moves in one hop that rises `height` above the straight line. Linear unless set.
Tween Jump(Handle<Transform> target, Vec3 to, float height, float seconds);
/// Moves along a smooth curve from where it is through the way points; progress is by distance.
Tween MoveAlong(Handle<Transform> target, std::vector<Vec3> wayPoints, float seconds, int subdivisions = 8);

/// These two turn the shortest way.
Tween Rotate(Handle<Transform> target, Vec3 to, float seconds);
Tween RotateLocal(Handle<Transform> target, Vec3 to, float seconds);
/// Turns by `angles` about its parent's axes, which may be a full turn or more.
Tween RotateBy(Handle<Transform> target, Vec3 angles, float seconds);

Tween Scale(Handle<Transform> target, Vec3 to, float seconds);
Tween Scale(Handle<Transform> target, float to, float seconds);
Tween ScaleY(Handle<Transform> target, float to, float seconds);

/// A knock that dies away.
struct Punch {
    /// Swings per second, out and back counted separately. There is always one out and one back.
    int vibrato = 10;
    /// How far, 0..1, it swings to the other side.
    float elasticity = 1;
};

// These three end where they began.
Tween PunchScale(Handle<Transform> target, Vec3 amount, float seconds, Punch punch = {});
Tween PunchPosition(Handle<Transform> target, Vec3 localAmount, float seconds, Punch punch = {});
Tween Shake(Handle<Transform> target, Vec3 localStrength, float seconds);

}  // namespace engine
