/*
 * Drives a car along its drawn path and decides how the drive ends. MovingCar starts Run on the
 * stored path, and Run drives one segment after another, each as a tween made by DriveThrough,
 * before it picks the win or the stay state. StopMoving and ReturnTo cut a drive short through the
 * flags canMove_ and breakMove_ and by killing the current tween. The paint and the crash jolt are
 * separate from the drive.
 */
#include "game/car_park/car/car_park.h"

#include <algorithm>

#include "engine/animation/transform_tweens.h"
#include "framework/injection/dependency_container.h"
#include "game/car_park/car/route.h"
#include "game/car_park/car_park_controller.h"

namespace drivlo {
namespace {

using engine::Vec3;

constexpr float kTurnSeconds = 0.13f;
constexpr float kJoltDegrees = 20;
constexpr float kJoltSeconds = 0.15f;

// Turns the hue while the highest and lowest channel values and the alpha stay as they are. Red
// {1, 0, 0} turned by 120 degrees has hue 2, so wheel is {1, 5, 3}, the clamped term is {1, 0, 1}
// and the result is green {0, 1, 0}.
engine::Color ShiftHue(engine::Color color, float degrees) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float chroma = high - low;
    // A grey has no hue, and the divisions below would be by zero.
    if (chroma == 0) return color;
    // In sixths of the colour wheel.
    const float hue = degrees / 60 + (high == color.r   ? (color.g - color.b) / chroma
                                      : high == color.g ? (color.b - color.r) / chroma + 2
                                                        : (color.r - color.g) / chroma + 4);
    // glm::mod rounds down, so a negative sum also lands between 0 and 6 and a negative shift
    // works.
    const Vec3 wheel = glm::mod(Vec3(5, 3, 1) + hue, 6.0f);
    const Vec3 rgb = high - chroma * glm::clamp(glm::min(wheel, 4.0f - wheel), 0.0f, 1.0f);
    return {rgb.r, rgb.g, rgb.b, color.a};
}

engine::Quat Facing(engine::Vec2 direction) {
    // A car without rotation faces up the y axis: {0, 1} gives 90 - 90 = 0 degrees and {1, 0}
    // gives -90.
    return engine::FromEuler({0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90});
}

}  // namespace

int CarPark::IndexCar() const {
    const auto& cars = carParkController->ListCurrentsCar();
    // For a car that is not in the list, this is the list's size.
    return static_cast<int>(std::ranges::find(cars, this, &engine::Handle<CarPark>::Get) - cars.begin());
}

void CarPark::MovingCar() {
    // Run reads the first point of the first segment without a check.
    if (listPositionAsync_.empty() || listPositionAsync_.front().empty()) return;
    const engine::Lifetime run = run_.Renew();
    engine::KillTweens(&GetTransform());
    // ReturnTo leaves the collider off until its move completes, so a drive that starts earlier
    // has to turn it on.
    collider->SetEnabled(true);
    Run(run, listPositionAsync_);
}

void CarPark::StopMoving() {
    canMove_ = false;
    ChangeWayCarMoveToAsync(true);
}

void CarPark::ChangeWayCarMoveToAsync(bool status) {
    // Counts only for the segment under way, because Run clears it before each one.
    breakMove_ = status;
    // The member is emptied before the kill, so code that the kill sets off finds no tween there.
    std::exchange(tweenMoving_, {}).Kill();
}

void CarPark::ReturnTo(Vec3 position, engine::Quat rotation, float seconds) {
    collider->SetEnabled(false);
    StopMoving();
    // Once the car is out of the moving state, Run no longer picks an end state for it.
    states_->TransitionTo<CarParkReadyState>();
    // Has to come before the two tweens below, or it would end them as well.
    engine::KillTweens(&GetTransform());
    Move(GetTransform(), position, seconds).OnComplete({this, [this] { collider->SetEnabled(true); }});
    Rotate(GetTransform(), engine::ToEuler(rotation), seconds);
}

void CarPark::ResetCar() {
    // Without a path MovingCar does nothing, so the car stays put until it gets a new one.
    listPositionAsync_.clear();
    StopMoving();
}

void CarPark::CarCrash() {
    const Vec3 angles = GetTransform().EulerAngles();
    // Tips the car by 20 degrees about x and back to 0, in 0.3 seconds altogether, and holds the
    // other two angles.
    engine::Sequence(&GetTransform())
        .Append(Rotate(GetTransform(), {kJoltDegrees, angles.y, angles.z}, kJoltSeconds))
        .Append(Rotate(GetTransform(), {0, angles.y, angles.z}, kJoltSeconds));
}

void CarPark::ChangeColor(drivlo::EColor color) {
    EColor = color;
    // Starts from the car's own base material, so repeated changes do not add up. Green keeps the
    // base colour.
    engine::Material paint = material;
    if (color == EColor::Red) paint.color = ShiftHue(material.color, valueRedColorHueMaterial);
    if (color == EColor::Blue) paint.color = ShiftHue(material.color, valueBlueColorHueMaterial);
    for (const auto& model : listModel) {
        // Each model keeps its own texture and takes the rest from the shared paint.
        paint.texture = model->material.texture;
        model->material = paint;
    }
}

void CarPark::OnCreate() {
    CarComponent::OnCreate();
    states_ = container_->ResolveShared<CarParkStateManager>();
    states_->Start(*this);
}

// The path is taken by value because the drive lasts many frames, and ResetCar may clear the car's
// own list in the meantime.
engine::Task<> CarPark::Run(engine::Lifetime, Path path) {
    canMove_ = true;
    // Puts the car on the path's first point but keeps its own depth.
    GetTransform().SetPosition({engine::Vec2(path.front().front()), GetTransform().Position().z});
    states_->TransitionTo<CarParkMovingState>();
    for (const auto& segment : path) {
        if (!canMove_) break;
        breakMove_ = false;
        tweenMoving_ = DriveThrough(segment);
        co_await tweenMoving_.ToTask();
    }
    canMove_ = false;

    // Another state means that something else, such as ReturnTo, has taken over the car.
    if (IsIn<CarParkMovingState>()) {
        // To win, the path must lead to the spot, the last segment must not have been broken off
        // and the car must stand on its own spot.
        if (canParking && !breakMove_ && carParkController->IsOnOwnSpot(*this)) {
            states_->TransitionTo<CarParkWinState>();
        } else {
            states_->TransitionTo<CarParkStayState>();
        }
    }
    OnFinishMoveAction(*this);
}

// The pose depends on nothing but the distance driven. So neither the frame rate nor the speed of the hand
// that drew the path changes when a car reaches a crossing.
engine::Tween CarPark::DriveThrough(const std::vector<Vec3>& segment) {
    engine::Transform& body = GetTransform();
    const Route route(body.Position(), segment);
    // The distance covered in the turning time: at a speed of 10 it is 1.3 units.
    const float turnLength = speedMoving * kTurnSeconds;
    // The route is captured by value, since the tween goes on after this function has returned.
    const auto drive = [&body, route, turnLength, before = body.Rotation()](float progress) {
        const float driven = progress * route.Length();
        body.SetPosition(route.PointAt(driven));
        // The heading runs from a point behind the car to one ahead of it, which rounds off
        // corners. Near the ends these distances fall below zero or beyond the route's length.
        const engine::Vec2 ahead = route.PointAt(driven + turnLength) - route.PointAt(driven - turnLength);
        // Without a direction there is no heading, so the car keeps its rotation.
        if (engine::Normalized(ahead) == engine::Vec2()) return;
        // Blends from the rotation at the segment's start: with a turn length of 1.3, it is
        // halfway there after 0.65 units.
        body.SetRotation(glm::slerp(before, Facing(ahead), std::min(driven / turnLength, 1.0f)));
    };
    // Length over speed as the duration, with linear easing, keeps the speed constant on segments
    // of different lengths.
    return engine::Animate(&body, route.Length() / speedMoving, drive)
        .SetEase(engine::Ease::Linear)
        .InFixedSteps();
}

}  // namespace drivlo
