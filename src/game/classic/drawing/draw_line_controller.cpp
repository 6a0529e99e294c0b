/*
 * Turns presses on the draw panel into one finished stroke. DrawLineHandler passes on the pointer
 * events, LineManager collects and shows the points, and the release fires them with the panel's
 * corners as FinishDrawLineSignal. The flag isStroking_ ties these steps together: a press sets
 * it, and a release or the hiding of the panel clears it, whichever comes first.
 */
#include "game/classic/drawing/draw_line_controller.h"

#include "engine/ui/interface_camera.h"
#include "framework/audio/audio_service.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_signals.h"
#include "game/classic/drawing/line_manager.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

constexpr const char* kDrawingSound = "sfx_draw";

}  // namespace

void DrawLineController::OnInit() {
    GetTransform().SetParent(&screenManager_->CurrentRootScreen(), engine::Keep::Local);
    signalBus_->Subscribe<DrawControllerSignal>({this, &DrawLineController::OnControllerHandle});
    drawLineHandler->OnPointerDownAction = {this, &DrawLineController::OnPointerDownAction};
    drawLineHandler->OnDragAction = {this, &DrawLineController::OnDragAction};
    drawLineHandler->OnPointerUpAction = {this, &DrawLineController::OnPointerUpAction};
}

void DrawLineController::OnDisable() {
    // A hidden panel hears no release.
    if (!std::exchange(isStroking_, false)) return;
    lineManager_->CleanLine();
    audioService_->StopLoopingSound(kDrawingSound);
}

void DrawLineController::OnControllerHandle(const DrawControllerSignal& signal) {
    Controller().SetActive(signal.IsActive);
    // Set on each signal, so the hint follows the level that is current when the panel is shown.
    tutorial->SetActive(levelDataController_->GetCurrentLevelData()->Level == 1);
}

void DrawLineController::OnPointerDownAction() {
    isStroking_ = true;
    lineManager_->CleanLine();
    audioService_->PlaySound(kDrawingSound, true);
}

void DrawLineController::OnDragAction(const engine::PointerEvent& event) {
    // Points outside the panel are skipped without ending the stroke, so a finger that comes back
    // in continues the same line.
    if (isStroking_ && IsHitOnDrawBound(event.position)) {
        lineManager_->UpdateLine(engine::ScreenToInterface(event.position));
    }
}

void DrawLineController::OnPointerUpAction() {
    // Does nothing if OnDisable has already ended this stroke. Clearing the flag here also keeps
    // OnDisable quiet when a listener hides the panel in answer to the signal below.
    if (!std::exchange(isStroking_, false)) return;
    const auto [bottomLeft, topRight] = drawLineHandler->GetCornerPosition();
    // Copies the points out before CleanLine empties them.
    const FinishDrawLineSignal stroke{lineManager_->GetLinePosition(), bottomLeft, topRight};
    lineManager_->CleanLine();
    audioService_->StopAllSound();
    signalBus_->Fire(stroke);
}

bool DrawLineController::IsHitOnDrawBound(engine::Vec2 screen) const {
    return drawLineHandler->Rect().ContainsScreenPoint(screen);
}

}  // namespace drivlo
