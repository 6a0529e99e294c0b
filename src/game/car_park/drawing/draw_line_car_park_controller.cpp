/*
 * Turns pointer gestures into paths for the cars. A press picks a car by its start or by where it
 * stands, dragging extends its line, and release publishes the line and sends the cars off. The
 * gesture in the model carries the chosen car and its flags between these calls; without one, drag
 * and release do nothing. settingOff_ holds the pending departure, which a new drawing or a
 * cleared line cancels.
 */
#include "game/car_park/drawing/draw_line_car_park_controller.h"

#include "game/car_park/car/car_park.h"
#include "game/car_park/car_park_controller.h"
#include "game/car_park/drawing/draw_line_car_park.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "game/car_park/terrain/circle_clippers.h"
#include "game/car_park/terrain/pointer_pick.h"
#include "game/classic/drawing/line_manager.h"
#include "template/device/vibration_service.h"

namespace drivlo {
namespace {

using engine::Vec3;

/// A path that is carried on from further than this, as beyond a portal, gets a new segment.
constexpr float kSegmentGap = 4;

// Lines are stored at one depth, so distances between a stored point and a flattened one depend on
// x and y alone.
Vec3 AtPathDepth(Vec3 point) {
    return {point.x, point.y, kPathDepth};
}

}  // namespace

void DrawLineCarParkController::Init() {
    using Self = DrawLineCarParkController;
    subscriptions_.Subscribe<DrawLineCarParkSignal>(*model_->signalBus, {this, &Self::GetDrawLineCarPark});
    subscriptions_.Subscribe<ClearLineSignal>(*model_->signalBus, {this, &Self::ClearLine});
}

void DrawLineCarParkController::OnMouseDownAction(Vec3 point) {
    CarParkController& cars = *model_->carParkController;
    model_->gesture.reset();
    if (IsNoPoint(point) || !cars.IsPlaying()) return;
    const std::optional<int> start = FindStartAt(point);
    // Starts take precedence: a press where a car still stands on its start draws a new path
    // instead of carrying on the old one.
    const std::optional<int> car = start ? start : FindStandingCarAt(point);
    // When all cars have crashed, the press asks for the restart and draws nothing.
    if (!car || cars.ResetIfAllCarHadStateLose()) return;

    // Ended only once the press is accepted; a press that misses leaves a pending departure alone.
    settingOff_.End();
    model_->gesture = Gesture{.indexCar = *car, .isAsync = !start};
    if (start) {
        StartPath(*car);
    } else {
        ContinuePath(*car, point);
    }
    model_->runtimeCircleClipper->Clipper(point);
    model_->vibrationService->PlayPresetType(veyra::VibrationPresetType::Selection);
}

void DrawLineCarParkController::OnMouseHoveAction(Vec3 point) {
    if (!model_->gesture) return;
    Gesture& gesture = *model_->gesture;
    // Leaving the map ends the drawing for this gesture, even if the pointer comes back. The
    // release still sends off what has been drawn.
    if (IsNoPoint(point)) gesture.canMove = false;
    if (!gesture.canMove) return;

    const auto& line = model_->lineManager->GetLastListPosition(gesture.indexCar);
    // Points too close to the last one are skipped to keep the line sparse. A segment with a
    // single point takes the next one at any distance.
    if (line.size() > 1 && glm::distance(line.back(), AtPathDepth(point)) < model_->minimumDistance) return;
    Extend(point);

    const engine::Transform& spot = *model_->listStartAndEndPositions[gesture.indexCar].second;
    if (!IsNear(spot, point)) return;
    gesture.canMove = false;
    gesture.canParking = true;
    // The line ends exactly on the spot, not merely within the radius of it, and canMove keeps
    // later drags from adding to it.
    Extend(spot.Position());
    if (model_->veyraCarParkLevelDataController->CurrentLevel() == 1)
        model_->signalBus->Fire<TutorialCarParkSignal>();
}

void DrawLineCarParkController::OnMouseUpAction() {
    const std::optional<Gesture> gesture = std::exchange(model_->gesture, std::nullopt);
    // The last car may have parked while the finger was down.
    if (!gesture || !model_->carParkController->IsPlaying()) return;
    model_->runtimeCircleClipper->FinishClip();
    // Must go out before SetOff: CarParkController hands the path to the car on this signal, and
    // MovingCar drives what the car then holds.
    model_->signalBus->Fire(FinishDrawMultiLineSignal{
        .LinePositions = model_->lineManager->GetLinePosition(gesture->indexCar),
        .IndexCar = gesture->indexCar,
        .CanParking = gesture->canParking,
    });
    SetOff(settingOff_.Renew(), gesture->isAsync);
}

void DrawLineCarParkController::GetDrawLineCarPark(const DrawLineCarParkSignal& signal) {
    model_->listStartAndEndPositions = signal.ListStartAndEndPositions;
    model_->runtimeCircleClipper = signal.RuntimeCircleClipper;
    model_->lineManager->InitMultiLine(static_cast<int>(signal.ListStartAndEndPositions.size()));
}

// The departure is cancelled first, so cars still sliding back do not set off after their lines
// are gone.
void DrawLineCarParkController::ClearLine() {
    settingOff_.End();
    model_->gesture.reset();
    model_->lineManager->RemoveAllLine();
}

std::optional<int> DrawLineCarParkController::FindStartAt(Vec3 point) const {
    for (int i = 0; i < std::ssize(model_->listStartAndEndPositions); ++i) {
        if (IsNear(*model_->listStartAndEndPositions[i].first, point)) return i;
    }
    return std::nullopt;
}

std::optional<int> DrawLineCarParkController::FindStandingCarAt(Vec3 point) const {
    const auto& cars = model_->carParkController->ListCurrentsCar();
    for (int i = 0; i < std::ssize(cars); ++i) {
        const bool hasPath = !model_->lineManager->GetLinePosition(i).empty();
        // A car without a path is passed over, since ContinuePath needs a last point to carry on
        // from.
        if (hasPath && IsNear(cars[i]->GetTransform(), point) && !cars[i]->IsIn<CarParkMovingState>())
            return i;
    }
    return std::nullopt;
}

bool DrawLineCarParkController::IsNear(const engine::Transform& place, Vec3 point) const {
    return LineManager::DistanceVector3WithoutYAxis(place.Position(), point) < model_->radius;
}

void DrawLineCarParkController::StartPath(int indexCar) {
    LineManager& lines = *model_->lineManager;
    lines.RemoveLineWithIndexCar(indexCar);
    lines.AddALine(indexCar);
    lines.Drivlo(AtPathDepth(model_->listStartAndEndPositions[indexCar].first->Position()), indexCar);
    // The cars go back as soon as a new path is begun, which is why SetOff does not return them
    // again for such a gesture.
    model_->carParkController->ResetPositionCar();
}

void DrawLineCarParkController::ContinuePath(int indexCar, Vec3 point) {
    LineManager& lines = *model_->lineManager;
    const Vec3 last = lines.GetLastListPosition(indexCar).back();
    // With the gap at 4, a press 3 away carries on the same segment, while one 5 away opens a new
    // segment at the pressed point.
    if (LineManager::DistanceVector3WithoutYAxis(last, point) <= kSegmentGap) return;
    lines.AddALine(indexCar);
    lines.Drivlo(AtPathDepth(point), indexCar);
}

void DrawLineCarParkController::Extend(Vec3 point) {
    model_->runtimeCircleClipper->Clipper(point);
    model_->lineManager->Drivlo(AtPathDepth(point), model_->gesture->indexCar);
}

engine::Task<> DrawLineCarParkController::SetOff(engine::Lifetime, bool returnsFirst) {
    // A continued path leaves the cars where they stand during the drawing, so they must be back
    // at their starts before they drive the whole path.
    if (returnsFirst) co_await model_->carParkController->ResetPositionCar();
    model_->carParkController->MovingCar();
}

}  // namespace drivlo
