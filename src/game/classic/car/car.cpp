/*
 * Moves a car in two ways: as a rigid body that is given a velocity, and as a head and a tail that
 * slide along a spline while physics is frozen. OnCreate measures the resting body, and the flight
 * relies on those measurements. In DoFly the head runs ahead and stretches the middle, the path is
 * then made to end in a resting body at the head, the tail catches up, and the spline shrinks to
 * that body before physics returns.
 */
#include "game/classic/car/car.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"

namespace drivlo {
namespace {

using engine::SplinePoint;
using engine::Vec3;

/// Units a second. It keeps the wheels on the road over a crest.
constexpr float kDownwardSpeed = 5;
/// Radians; a little more than a slope of 1 in 2.
constexpr float kSteepestPitch = 0.5f;
/// The fraction of the excess pitch that is taken away in a second.
constexpr float kRightingSpeed = 10;
/// How far along the path, as a percent, the head looks.
constexpr double kLookAhead = 0.01;

/// Which way is up for something that travels in the plane of play, through a loop too.
Vec3 UpAlong(Vec3 direction) {
    // With forward as +Z, travel to the right (1, 0, 0) gives (0, 1, 0), and travel straight up
    // (0, 1, 0) gives (-1, 0, 0), the inner side of a loop.
    return glm::cross(engine::kForward, direction);
}

/// The pieces carry the colliders, so they move in the steps of physics.
engine::Tween Glide(engine::Lifetime car, double from, double to, float seconds,
                    std::function<void(double)> place) {
    return TweenValue(std::move(car), from, to, seconds, std::move(place))
        .SetEase(engine::Ease::Linear)
        .InFixedSteps();
}

}  // namespace

float Car::Velocity() const {
    return glm::length(Rigidbody->velocity);
}

void Car::SetVelocity(float speed) {
    Rigidbody->velocity = {speed, -kDownwardSpeed, 0};
    SetBoolIsMoving(speed > 0);
}

void Car::KeepUpright() {
    const Vec3 heading = head_->Forward();
    const float pitch = std::atan2(heading.y, heading.x);
    // Zero within the limit, so a normal slope is left alone. A pitch of 0.8 gives an excess of
    // 0.3 and a spin of -3 radians a second about Z.
    const float excess = pitch - std::clamp(pitch, -kSteepestPitch, kSteepestPitch);
    if (excess != 0) Rigidbody->angularVelocity = {0, 0, -excess * kRightingSpeed};
}

void Car::SetFreezePhysics(bool isFrozen) {
    Rigidbody->useGravity = !isFrozen;
    // The constraints return to those read in OnCreate, not to none, so limits authored on the
    // body survive a flight.
    Rigidbody->constraints = isFrozen ? engine::kFreezeAll : defaultConstraints_;
}

void Car::ResetPhysics() {
    if (Rigidbody) Rigidbody->centerOfMass = tail_->LocalPosition();
}

void Car::TurnOffCollider() {
    // No collider is switched off: the body turns kinematic. FreezePhysics also reports true from
    // now on, as it looks only at gravity.
    Rigidbody->useGravity = false;
    Rigidbody->constraints = {.position = engine::Axes::Y};
    Rigidbody->isKinematic = true;
}

void Car::SetHeadPercent(double percent) {
    SplineHead->SetPercent(percent);
    SplineMiddle->SetClipTo(percent);
    CenterCameraFocus();
}

void Car::SetTailPercent(double percent) {
    SplineTail->SetPercent(percent);
    SplineMiddle->SetClipFrom(percent);
    CenterCameraFocus();
}

void Car::SetPoints(std::span<const Vec3> points) {
    if (points.empty()) return;
    std::vector<SplinePoint> path;
    for (const Vec3& point : points) path.push_back({point});
    // One or two points get no computed normals. In a longer path each point takes its up from the
    // segment that leaves it, and the last, which has none, copies the one before.
    if (path.size() > 2) {
        for (size_t i = 0; i + 1 < path.size(); ++i) path[i].normal = UpAlong(points[i + 1] - points[i]);
        path.back().normal = path[path.size() - 2].normal;
    }
    BodySpline->SetPoints(std::move(path));
}

void Car::TurnOffSpline() {
    BodySpline->SetEnabled(false);
    Destroy(SplineHead);
    Destroy(SplineMiddle);
    Destroy(SplineTail);
}

engine::Task<> Car::DoFly(float moveHeadDuration, float moveTailDuration) {
    // The path starts with the body, so the head begins at the body's last point: with 3 body
    // points, that is point 2.
    const double endOfBody = BodySpline->PercentOfPoint(BodyPointCount() - 1);
    SetHeadPercent(endOfBody);
    SetTailPercent(0);
    SetFreezePhysics(true);

    tweenHead_ = Glide(this, endOfBody, 1, moveHeadDuration, [this](double percent) { FlyHeadTo(percent); });
    co_await tweenHead_;
    SetBoolIsMoving(false);
    EndPathAtHead();

    // The tail's target is counted back from the end of the path, so EndPathAtHead must come
    // first. With 10 points and a body of 3, the tail stops at point 7, where the new body starts.
    const double startOfBody = BodySpline->PercentOfPoint(BodySpline->PointCount() - BodyPointCount());
    co_await Glide(this, 0, startOfBody, moveTailDuration,
                   [this](double percent) { SetTailPercent(percent); });
    ShrinkToBody();
    SetFreezePhysics(false);
    Rigidbody->velocity = {};
    ResetPhysics();
}

engine::Bounds Car::CalculateCarBounds() const {
    std::optional<engine::Bounds> bounds;
    for (const auto* renderer : Object().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds part = renderer->WorldBounds();
        // The first part seeds the box; starting from a zero box would pull the origin in.
        if (!bounds) bounds = part;
        bounds->Enclose(part);
    }
    return bounds.value_or(engine::Bounds{});
}

void Car::OnCreate() {
    CarComponent::OnCreate();
    BodySpline = RequireComponent<engine::Spline>();
    VirtualCamera = GetComponentInChildren<engine::FollowCamera>();
    const auto colliders = Object().GetComponentsInChildren<engine::Collider>();
    Colliders.assign(colliders.begin(), colliders.end());
    for (const SplinePoint& point : BodySpline->Points()) {
        DefaultPointsLocal.push_back(tail_->Rotation() * point.position);
    }
    DefaultSplineLength = BodySpline->Length();
    defaultConstraints_ = Rigidbody->constraints;
    SplineHead = head_->RequireComponent<engine::SplinePositioner>();
    SplineMiddle = middle_->RequireComponent<engine::SplineMesh>();
    SplineTail = tail_->RequireComponent<engine::SplinePositioner>();
    ResetPhysics();
    CenterCameraFocus();
}

void Car::OnCollisionStay(const engine::Collision& collision) {
    CarComponent::OnCollisionStay(collision);
    const auto isHeadOn = [this](const engine::ContactPoint& contact) {
        // The distance from the contact to the line through the head along its forward axis; the
        // cross product gives it because Forward has length 1. With the default sensor of 0.2, a
        // contact 0.1 off the line counts and one 0.3 off does not.
        const float offLine = glm::length(glm::cross(contact.point - head_->Position(), head_->Forward()));
        return offLine < deltaYSensor && &contact.thisCollider->GetTransform() == head_.Get();
    };
    // The road under the tail is reported apart from a wall at the nose, and must not cancel it.
    if (!std::exchange(hasTouchedInStep_, true)) IsHeadGrounded = false;
    // Callbacks of one step add up: after the first has cleared the flag, a single head-on contact
    // in any of them sets it.
    IsHeadGrounded |= std::ranges::any_of(collision.contacts, isHeadOn);
}

void Car::FlyHeadTo(double percent) {
    SetHeadPercent(percent);
    SetBoolIsMoving(true);
    const Vec3 direction =
        engine::Normalized(BodySpline->PositionAt(percent + kLookAhead) - BodySpline->PositionAt(percent));
    if (direction != Vec3{}) head_->SetRotation(engine::LookRotation(direction, UpAlong(direction)));
}

void Car::EndPathAtHead() {
    const Vec3 head = head_->Position();
    const engine::Quat heading = head_->Rotation();
    std::vector<SplinePoint> path = BodySpline->Points();
    // Only what the head has passed: the next point may lie deep in whatever stopped it.
    path.resize(BodySpline->PointAtOrAfter(SplineHead->Percent()));
    std::erase_if(path, [&](const SplinePoint& point) {
        const Vec3 gap = point.position - head;
        return glm::dot(gap, gap) <= DefaultSplineLength;
    });
    // The resting body is laid out up to the head: offsets 0, 1 and 2 along its heading add points
    // 2 behind it, 1 behind it and at it, so the path ends exactly there.
    for (auto offset = DefaultPointsLocal.rbegin(); offset != DefaultPointsLocal.rend(); ++offset) {
        path.push_back({head - heading * *offset, heading * engine::kUp});
    }
    BodySpline->SetPoints(std::move(path));
    SetHeadPercent(1);
}

void Car::ShrinkToBody() {
    const std::vector<SplinePoint> path = BodySpline->Points();
    // The path already ends in the resting body, so dropping the rest moves nothing: percent 0
    // becomes the point that the tail has just reached.
    BodySpline->SetPoints({path.end() - BodyPointCount(), path.end()});
    SetTailPercent(0);
}

void Car::CenterCameraFocus() {
    if (cameraFocus_) cameraFocus_->SetPosition(glm::mix(tail_->Position(), head_->Position(), 0.5f));
}

}  // namespace drivlo
