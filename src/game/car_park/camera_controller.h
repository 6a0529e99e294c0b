/*
 * Declares the component that shakes the car park's camera, with the strength and length of the
 * shake as described fields.
 */
#pragma once

#include "engine/container/inject.h"
#include "engine/render/camera_rig.h"

namespace kivo {
class SignalBus;
}

namespace drivlo::car_park {

/// Shakes the camera when a car crashes.
class CameraController final : public engine::Component {
public:
    // Used without a check, so it must be set before the first shake.
    engine::Handle<engine::FollowCamera> virtualCamera;
    float shakeIntensity = 0.3f;
    /// Seconds.
    float shakeTime = 0.2f;

    // The task ends once the shake has stopped.
    engine::Task<> ShakeCamera();
    void StopShakeCamera() { virtualCamera->shakeAmplitude = 0; }

private:
    void OnStart() override;

    engine::Inject<kivo::SignalBus> signalBus_;

    DESCRIBE(CameraController, (engine::Component), virtualCamera, shakeIntensity, shakeTime, signalBus_)
};

}  // namespace drivlo::car_park
