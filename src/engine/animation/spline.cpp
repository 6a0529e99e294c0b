/*
 * Converts between the local points a Spline stores and the world space its callers use, and keeps
 * followers in place. SetPoints rebuilds the curve before it raises changed, so a follower that
 * samples in its Follow already sees the new shape. SplineFollower subscribes on creation and
 * needs a spline by then, either set or found by OnLoaded.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace engine {

std::vector<SplinePoint> Spline::Points() const {
    std::vector<SplinePoint> points = points_;
    const Quat rotation = GetTransform().Rotation();
    for (SplinePoint& point : points)
        point = {GetTransform().TransformPoint(point.position), rotation * point.normal};
    return points;
}

void Spline::SetPoints(std::vector<SplinePoint> points) {
    // The conjugate is the inverse of a unit quaternion, so this undoes the rotation applied in
    // Points.
    const Quat toLocal = glm::conjugate(GetTransform().Rotation());
    for (SplinePoint& point : points) {
        point = {GetTransform().InverseTransformPoint(point.position), toLocal * point.normal};
    }
    points_ = std::move(points);
    curve_ = Curve(points_);
    if (IsEnabled()) changed();
}

SplineSample Spline::SampleAt(double percent) const {
    const SplineSample local = curve_.SampleAt(percent);
    return {GetTransform().TransformPoint(local.position), GetTransform().Rotation() * local.rotation};
}

void SplineFollower::OnLoaded() {
    if (!spline) spline = GetComponentInParent<Spline>();
}

void SplineFollower::OnCreate() {
    SplineFollower::OnLoaded();
    spline->changed.Add({this, &SplineFollower::Follow});
    Follow();
}

void SplinePositioner::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    Follow();
}

void SplinePositioner::Follow() {
    // SetPercent has stored the value even when this returns early; it takes effect at the next
    // Follow while enabled.
    if (!IsEnabled()) return;
    const SplineSample place = spline->SampleAt(percent_);
    GetTransform().SetPosition(place.position);
    GetTransform().SetRotation(place.rotation);
}

}  // namespace engine
