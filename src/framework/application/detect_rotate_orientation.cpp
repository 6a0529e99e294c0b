/*
 * Polls the display's orientation and logs the changes that a poll sees. Creation stores the
 * current orientation and then starts an endless loop, which compares later readings with the
 * stored one.
 */
#include "framework/application/detect_rotate_orientation.h"

#include <fmt/format.h>

#include "engine/core/console.h"

namespace kivo {
namespace {

constexpr double kSecondsBetweenChecks = 0.1;
// Indexed by the numeric value of the orientation, so the order must match the enum's.
constexpr std::array kOrientationNames{
    "Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "FaceUp", "FaceDown"};

engine::Orientation CurrentOrientation() {
    return engine::System<engine::Display>().orientation;
}

}  // namespace

void DetectRotateOrientation::OnCreate() {
    state.Set(CurrentOrientation());
    Watch();
}

engine::Task<> DetectRotateOrientation::Watch() {
    engine::LogInfo("Start Detect Orientation");
    while (true) {
        // The wait comes first because OnCreate has just stored the current value. A turn and back
        // between two checks goes unseen.
        co_await engine::Delay(kSecondsBetweenChecks);
        if (CurrentOrientation() == state.Value()) continue;
        state.Set(CurrentOrientation());
        // The game is locked to portrait, however the device is held.
        engine::LogInfo(fmt::format("Change Device Orientation = {} Screen Orientation = Portrait",
                                    kOrientationNames[static_cast<int>(state.Value())]));
    }
}

}  // namespace kivo
