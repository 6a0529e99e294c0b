/*
 * Shakes the follow camera on a signal: the amplitude goes up, stays for the set time and drops
 * back to zero.
 */
#include "game/car_park/camera_controller.h"

#include "framework/signals/signal_bus.h"
#include "game/app/game_signals.h"

namespace drivlo::car_park {

engine::Task<> CameraController::ShakeCamera() {
    virtualCamera->shakeAmplitude = shakeIntensity;
    co_await engine::Delay(shakeTime);
    StopShakeCamera();
}

void CameraController::OnStart() {
    // The bus is injected, so injection must have taken place before the component starts.
    signalBus_->Subscribe<ShakeCameraSignal>({this, &CameraController::ShakeCamera});
}

}  // namespace drivlo::car_park
