/*
 * Reframes the active camera: the vertical damping changes at once, while the follow offset slides
 * linearly to positionCameraEarnCoin over 3 seconds. The task ends with the slide, and nothing
 * here restores the old framing.
 */
#include "game/classic/camera/camera_controller.h"

#include "engine/animation/tween.h"
#include "engine/render/camera_rig.h"

namespace drivlo::classic {

engine::Task<> CameraController::UpdateCameraFollow() {
    constexpr float kVerticalDamping = 3;
    engine::FollowCamera& camera = *engine::Handle<engine::FollowCamera>(engine::CameraRig::ActiveCamera());
    camera.damping.y = kVerticalDamping;
    co_await TweenMember(camera, &engine::FollowCamera::followOffset, positionCameraEarnCoin,
                         TransitionDurationEarnCoin)
        .SetEase(engine::Ease::Linear);
}

}  // namespace drivlo::classic
