#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace drivlo::classic {

/// Changes how the main scene's camera frames the car.
class CameraController final : public engine::Component {
public:
    static constexpr float TransitionDurationEarnCoin = 3;

    /// The follow offset of the coin run.
    engine::Vec3 positionCameraEarnCoin{0, 20, -20};

    /// Moves the active follow camera to that offset.
    engine::Task<> UpdateCameraFollow();

    DESCRIBE(CameraController, (engine::Component), positionCameraEarnCoin)
};

}  // namespace drivlo::classic
