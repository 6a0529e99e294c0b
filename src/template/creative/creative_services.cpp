/*
 * Turns quick taps into showing and hiding the interface, in two ways. CreativeService flips a
 * flag and leaves the hiding to its listeners, whereas NewCreativeService switches the screens'
 * canvas itself and then reports the new state.
 */
#include "template/creative/creative_services.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/screens/root_ui_canvas.h"

namespace veyra {
namespace {

// Asks for a touch that began this frame, so three resting fingers do not toggle again and again.
bool HasThirdFingerLanded() {
    const std::vector<engine::Touch>& touches = engine::System<engine::Input>().Touches();
    return touches.size() == 3 &&
           std::ranges::count(touches, engine::TouchPhase::Began, &engine::Touch::phase) > 0;
}

}  // namespace

engine::Canvas* FindScreensCanvas() {
    const auto* root = engine::GetWorld().FindComponent<kivo::RootUICanvas>();
    return root ? root->GetComponentInChildren<engine::Canvas>() : nullptr;
}

void CreativeService::Tick() {
    if (!EnableTripleTap) return;
    if (HasThirdFingerLanded()) Toggle();
    if (counter_ > 0) {
        counter_ -= engine::Time().UnscaledDelta();
    } else {
        touchCount_ = 0;
    }
    if (!engine::System<engine::Input>().WasPointerPressed()) return;
    counter_ = kTouchTime;
    // The old count is compared, so the third press toggles and a fourth, which finds 3, does not.
    // The count returns to 0 once 0.25 seconds pass without a press.
    if (touchCount_++ == 2) Toggle();
}

void CreativeService::Toggle() {
    IsShowUI = !IsShowUI;
    OnTripleTap();
    // Comes after the listeners, so the event system ends up enabled whatever they did to it.
    engine::System<engine::EventSystem>().enabled = true;
}

void NewCreativeService::Initialize() {
    engine::OnPhase(engine::Phase::Update, {this, &NewCreativeService::Watch});
}

void NewCreativeService::Watch() {
    // Check comes first so that taps are still tracked while the service is disabled.
    if (!taps_.Check() || !EnableTripleTap) return;
    engine::Canvas* canvas = FindScreensCanvas();
    if (!canvas) return;
    // Flips the canvas's own state, not a copy, so it stays right when the cheat panel has
    // switched the same canvas.
    canvas->SetEnabled(!canvas->IsEnabled());
    OnTripleTap(canvas->IsEnabled());
}

}  // namespace veyra
