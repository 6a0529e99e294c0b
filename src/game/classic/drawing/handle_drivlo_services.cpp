/*
 * Converts a drawn stroke into a path in world space and flies the car along it. OnFinishDrawLine
 * hides the panel, gives the path from FlightPath to the car controller and starts Fly, which runs
 * on over later frames and ends by letting the car fall. MoveTail is a separate ending that moves
 * only the tail before the fall.
 */
#include "game/classic/drawing/handle_drivlo_services.h"

#include "framework/signals/signal_bus.h"
#include "game/app/game_signals.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/states/car_deadly_states.h"
#include "template/state_machine/state_machine.h"

namespace drivlo {
namespace {

using engine::Vec3;

constexpr size_t kShortestStroke = 3;
/// The first points of a stroke are mostly the finger settling.
constexpr size_t kSkippedPoints = 2;
/// Of the time that the path takes at `Speed`.
constexpr float kHeadShare = 0.4f;
constexpr float kTailShare = 0.5f;

// Drops points that lie too close to the last kept one, but always keeps both ends. The stroke
// must not be empty. Its result can be shorter than kShortestStroke: three points close together
// leave just the first and the last.
std::vector<Vec3> Thinned(const std::vector<Vec3>& stroke) {
    std::vector<Vec3> kept{stroke.front()};
    for (size_t i = 1; i + 1 < stroke.size(); ++i) {
        const Vec3 step = stroke[i] - kept.back();
        // Compares squared lengths, so the limit of 0.05 means a distance of about 0.22.
        if (glm::dot(step, step) >= HandleDrivloServices::MaxPointDistance) kept.push_back(stroke[i]);
    }
    kept.push_back(stroke.back());
    return kept;
}

}  // namespace

void HandleDrivloServices::OnFinishDrawLine(veyra::IStateMachine& stateManager, CarController& carController,
                                            const FinishDrawLineSignal& finishDrawLineSignal) {
    // Checked before the panel is hidden, so a mere tap leaves it up for another try.
    if (finishDrawLineSignal.LinePositions.size() < kShortestStroke) return;
    signalBus_.Fire(DrawControllerSignal{.IsActive = false});
    carController.SetPoints(FlightPath(*carController.CurrentCar, finishDrawLineSignal));
    Fly(carController.CurrentCar.GetLifetime(), stateManager, carController);
}

std::vector<Vec3> HandleDrivloServices::FlightPath(const Car& car, const FinishDrawLineSignal& stroke) {
    const std::vector<Vec3>& body = car.DefaultPointsLocal;
    const Vec3 origin = car.Head().Position();
    const engine::Quat heading = car.Head().Rotation();
    // The stroke is scaled from the panel to this box on each axis separately. If the car is 3
    // wide, the box is 20 wide; on a panel 10 wide, 4 units of finger travel become 8 in the
    // world. The zero for z keeps the stroke's points at the head's depth.
    const engine::Vec2 box(car.CalculateCarBounds().Size().x + MaxMoveRangeX, MaxMoveRangeY);
    const Vec3 scale(box / engine::Vec2(stroke.TopRightPos - stroke.BottomLeftPos), 0);
    const std::vector<Vec3> points = Thinned(stroke.LinePositions);

    std::vector<Vec3> path;
    // Taking the last body point from each offset puts that point exactly on the head, so the path
    // begins along the car as it stands.
    for (const Vec3& offset : body) path.push_back(origin + heading * (offset - body.back()));
    for (size_t i = kSkippedPoints; i < points.size(); ++i) {
        // Measured from the first point of the stroke, even though that point itself is skipped.
        path.push_back(origin + (points[i] - points.front()) * scale);
    }
    for (size_t i = 1; i < body.size(); ++i) path.push_back(path.back() + heading * body[i]);
    return path;
}

engine::Task<> HandleDrivloServices::Fly(engine::Lifetime, veyra::IStateMachine& stateManager,
                                         CarController& carController) {
    // A path of length 20 gives 5 seconds, of which the head's share is 2 and the tail's 2.5.
    const float seconds = carController.CurrentCar->BodySpline->Length() / Speed;
    co_await carController.FlyMove(seconds * kHeadShare, seconds * kTailShare);
    co_await engine::Delay(DelayBeforeChangeState);
    // The car may have won or hit something during the waits above. Only a car still in the
    // drawing state is made to fall, so that such an outcome is not overridden.
    if (dynamic_cast<CarDrawingState*>(stateManager.CurrentState())) {
        stateManager.TransitionTo<CarFallingState>();
    }
}

engine::Task<> HandleDrivlo2Services::MoveTail(veyra::IStateMachine& stateManager,
                                               CarController& carController) {
    Car& car = *carController.CurrentCar;
    const double end = 1 - std::sqrt(car.DefaultSplineLength) / car.BodySpline->Length();
    signalBus_.Fire(DrawControllerSignal{.IsActive = false});
    // Resumes only when the tween is over; the change of state and the release of the physics wait
    // for it.
    co_await TweenValue(&car, 0.0, end, TailMovingDuration,
                        [&car](double percent) { car.SetTailPercent(percent); });
    stateManager.TransitionTo<CarFallingState>();
    carController.ResetCar();
    car.SetFreezePhysics(false);
}

}  // namespace drivlo
