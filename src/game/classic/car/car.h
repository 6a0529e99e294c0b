#pragma once

#include <span>
#include <vector>

#include "engine/animation/spline.h"
#include "engine/animation/spline_mesh.h"
#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "game/classic/background/background.h"
#include "game/classic/car/car_component.h"

namespace engine {
class FollowCamera;
}

namespace drivlo {

/// The main mode's car: a head and a tail that ride on a spline, with a middle bent between them. The spline
/// is the car's own short body while it drives, and the whole path while it flies.
///
/// Author it with the tail at the origin and the body along +Z.
class Car : public CarComponent {
public:
    /// A contact counts as the head running into ground when it is this near the head's centre line.
    float deltaYSensor = 0.2f;

    // Filled when the car is created.
    engine::Handle<engine::Spline> BodySpline;
    engine::Handle<engine::FollowCamera> VirtualCamera;
    std::vector<engine::Handle<engine::Collider>> Colliders;
    engine::Handle<engine::SplinePositioner> SplineHead;
    engine::Handle<engine::SplineMesh> SplineMiddle;
    engine::Handle<engine::SplinePositioner> SplineTail;
    /// The body at rest, from tail to head.
    std::vector<engine::Vec3> DefaultPointsLocal;
    float DefaultSplineLength = 0;

    /// As of the last physics step in which the car touched anything.
    bool IsHeadGrounded = false;

    engine::Transform& Head() const { return *head_; }
    engine::Transform& Middle() const { return *middle_; }
    engine::Transform& Tail() const { return *tail_; }
    const drivlo::Background& Background() const { return *background_; }

    float Velocity() const;
    /// Drives to the right. At any speed, 0 too, the car also presses downwards.
    void SetVelocity(float speed);
    /// Turns back a car that is tilted further than any road would tilt it.
    void KeepUpright();
    bool FreezePhysics() const { return !Rigidbody->useGravity; }
    void SetFreezePhysics(bool isFrozen);
    /// Puts the centre of mass at the tail, wherever a flight has taken that.
    void ResetPhysics();
    /// Leaves the car to be moved by its transform.
    void TurnOffCollider();

    void SetHeadPercent(double percent);
    void SetTailPercent(double percent);
    /// Replaces the spline, in world space. No points change nothing.
    void SetPoints(std::span<const engine::Vec3> points);
    void TurnOffSpline();

    /// Flies along a spline that starts with the body: first the head to its end, then the tail after it.
    /// Physics is frozen meanwhile.
    engine::Task<> DoFly(float moveHeadDuration, float moveTailDuration);
    /// Stops the head where it is; the tail still follows.
    void StopFly() { std::exchange(tweenHead_, {}).Kill(); }
    void StopCar() { forwardTween_.Kill(); }

    /// Around all its meshes; zero without any.
    engine::Bounds CalculateCarBounds() const;
    void TranslateCar(engine::Vec3 position) { GetTransform().SetPosition(position); }

protected:
    void OnCreate() override;
    void FixedUpdate() override { hasTouchedInStep_ = false; }
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    int BodyPointCount() const { return static_cast<int>(DefaultPointsLocal.size()); }
    void FlyHeadTo(double percent);
    void EndPathAtHead();
    void ShrinkToBody();
    void CenterCameraFocus();

    engine::Handle<engine::Transform> head_;
    engine::Handle<engine::Transform> middle_;
    engine::Handle<engine::Transform> tail_;
    /// Optional. Kept halfway between head and tail, so that a camera on it shows the stretched body.
    engine::Handle<engine::Transform> cameraFocus_;
    engine::Asset<drivlo::Background> background_;

    engine::Constraints defaultConstraints_;
    engine::Tween tweenHead_;
    engine::Tween forwardTween_;
    bool hasTouchedInStep_ = false;

    DESCRIBE(Car, (CarComponent), head_, middle_, tail_, cameraFocus_, background_, deltaYSensor)
};

class Animal final : public Car {
    DESCRIBE(Animal, (Car))
};

}  // namespace drivlo
