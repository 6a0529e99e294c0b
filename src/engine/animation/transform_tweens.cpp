/*
 * Builds the tweens that move, turn and scale a transform. The functions choose a property and a
 * formula that gives its value from the start value and the progress; Drive or its like reads the
 * start value once, when the tween begins, and then writes the result at each step. Motions whose
 * formula has its own shape, such as hops and knocks, set a linear ease so that they are not eased
 * twice. Targets are dereferenced at the call, so they must exist by then.
 */
#include "engine/animation/transform_tweens.h"

#include <algorithm>
#include <numbers>

#include "engine/animation/curve.h"

namespace engine {
namespace {

// A getter and setter pair, which lets the same tween code serve world and local properties alike.
template <class T>
struct Property {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// Keeps the property at `valueAt(start value, progress)`.
template <class T, class ValueAt>
Tween Drive(Transform& target, Property<T> property, float seconds, ValueAt valueAt) {
    // The outer function runs once, at the beginning, and captures `from`; the one it returns runs
    // at each step. Both hold the target by plain reference and so rely on the tween ending with
    // its owner.
    return AnimateFromCurrent(&target, seconds, [&target, property, valueAt] {
        return [&target, property, valueAt, from = (target.*property.get)()](float progress) {
            (target.*property.set)(valueAt(from, progress));
        };
    });
}

Tween DriveTo(Transform& target, Property<Vec3> property, Vec3 to, float seconds) {
    return Drive(target, property, seconds,
                 [to](Vec3 from, float progress) { return Interpolate(from, to, progress); });
}

Tween DriveTo(Transform& target, Property<Quat> property, Vec3 angles, float seconds) {
    return Drive(target, property, seconds, [to = FromEuler(angles)](Quat from, float progress) {
        // Progress 1 returns the target itself, free of rounding. Any other progress, including
        // one that an ease carries beyond 1, is interpolated and brought back to unit length.
        return progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress));
    });
}

Tween DriveYTo(Transform& target, Property<Vec3> property, float to, float seconds) {
    return Drive(target, property, seconds, [&target, property, to](Vec3 from, float progress) {
        // The other coordinates are read anew at each step, so another tween or the game can move
        // them meanwhile.
        const Vec3 now = (target.*property.get)();
        return Vec3(now.x, Interpolate(from.y, to, progress), now.z);
    });
}

Tween Knock(Transform& target, Property<Vec3> property, Vec3 amount, float seconds, Punch punch) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings; over 0.1 seconds it would give 1, which is
    // raised to 2 for one out and one back.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(punch.vibrato) * seconds));
    // The swing's extent at each turn, as a share of `amount`. With 5 swings and elasticity 1 the
    // turns are 0, 1, -0.8, 0.6, -0.4 and 0; the zeros at both ends make the property finish where
    // it began.
    const auto turningPoint = [swings, punch](int index) {
        if (index <= 0 || index >= swings) return 0.0f;
        const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? strength : -strength * punch.elasticity;
    };
    const auto valueAt = [=](Vec3 from, float progress) {
        // Each swing takes an equal share of the time. With those 5 swings, progress 0.5 gives
        // 2.5: halfway from turn 2 at -0.8 to turn 3 at 0.6, which is -0.1.
        const float swing = progress * static_cast<float>(swings);
        const int index = static_cast<int>(swing);
        // Easing within each swing slows the motion at every turn, where a straight blend would
        // jerk.
        const float along = Eased(Ease::InOutSine, swing - static_cast<float>(index));
        return from + amount * std::lerp(turningPoint(index), turningPoint(index + 1), along);
    };
    return Drive(target, property, seconds, valueAt).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Handle<Transform> target, Vec3 to, float seconds) {
    return DriveTo(*target, kPosition, to, seconds);
}

Tween MoveLocal(Handle<Transform> target, Vec3 to, float seconds) {
    return DriveTo(*target, kLocalPosition, to, seconds);
}

Tween MoveY(Handle<Transform> target, float to, float seconds) {
    return DriveYTo(*target, kPosition, to, seconds);
}

Tween MoveLocalY(Handle<Transform> target, float to, float seconds) {
    return DriveYTo(*target, kLocalPosition, to, seconds);
}

Tween MoveAtSpeed(Handle<Transform> target, Vec3 to, float unitsPerSecond) {
    // The distance is measured at this call, though the move starts from wherever the transform is
    // when its turn comes. Six units at 3 per second take 2 seconds; the speed must be above zero.
    return Move(target, to, glm::distance(target->Position(), to) / unitsPerSecond);
}

Tween Jump(Handle<Transform> target, Vec3 to, float height, float seconds) {
    const auto valueAt = [to, height](Vec3 from, float progress) {
        // The added height is 0 at both ends and greatest halfway, where 4 * 0.5 * 0.5 is 1 and
        // the rise equals `height`.
        return Interpolate(from, to, progress) + kUp * (4 * height * progress * (1 - progress));
    };
    return Drive(*target, kPosition, seconds, valueAt).SetEase(Ease::Linear);
}

Tween MoveAlong(Handle<Transform> target, std::vector<Vec3> wayPoints, float seconds, int subdivisions) {
    return AnimateFromCurrent(&*target, seconds, [target, wayPoints = std::move(wayPoints), subdivisions] {
        std::vector<SplinePoint> points{{target->Position()}};
        for (const Vec3& wayPoint : wayPoints) {
            // A way point on the same spot as the one before it gives the curve no direction, so
            // it is left out.
            if (Normalized(wayPoint - points.back().position) != Vec3{}) points.push_back({wayPoint});
        }
        return [target, path = Curve(std::move(points), subdivisions)](float progress) {
            // Goes by distance, since equal steps in percent would change the speed wherever the
            // points are unevenly spaced.
            target->SetPosition(path.PositionAt(path.PercentAtDistance(progress * path.Length())));
        };
    });
}

Tween Rotate(Handle<Transform> target, Vec3 to, float seconds) {
    return DriveTo(*target, kRotation, to, seconds);
}

Tween RotateLocal(Handle<Transform> target, Vec3 to, float seconds) {
    return DriveTo(*target, kLocalRotation, to, seconds);
}

Tween RotateBy(Handle<Transform> target, Vec3 angles, float seconds) {
    // The turn is built anew from the scaled angles instead of being interpolated to an end
    // rotation, which would take the shortest way and lose full turns: 720 degrees at progress 0.5
    // is a whole 360. Multiplying on the left turns it about the parent's axes.
    return Drive(*target, kLocalRotation, seconds,
                 [angles](Quat from, float progress) { return FromEuler(angles * progress) * from; });
}

Tween Scale(Handle<Transform> target, Vec3 to, float seconds) {
    return DriveTo(*target, kScale, to, seconds);
}

Tween Scale(Handle<Transform> target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween ScaleY(Handle<Transform> target, float to, float seconds) {
    return DriveYTo(*target, kScale, to, seconds);
}

Tween PunchScale(Handle<Transform> target, Vec3 amount, float seconds, Punch punch) {
    return Knock(*target, kScale, amount, seconds, punch);
}

Tween PunchPosition(Handle<Transform> target, Vec3 localAmount, float seconds, Punch punch) {
    return Knock(*target, kLocalPosition, localAmount, seconds, punch);
}

Tween Shake(Handle<Transform> target, Vec3 localStrength, float seconds) {
    const auto valueAt = [localStrength, seconds](Vec3 from, float progress) {
        // Rates with no common beat look random, and leave the game's random numbers alone.
        const Vec3 radiansPerSecond = Vec3(7.3f, 9.7f, 5.9f) * (2 * std::numbers::pi_v<float>);
        // `seconds * progress` is the time gone by, so a longer shake has more swings, not slower
        // ones. The sine is 0 at the start and the last factor 0 at the end, so the target returns
        // to `from`.
        return from + localStrength * glm::sin(radiansPerSecond * seconds * progress) * (1 - progress);
    };
    return Drive(*target, kLocalPosition, seconds, valueAt).SetEase(Ease::Linear);
}

}  // namespace engine
