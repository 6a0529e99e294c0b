/*
 * Ties the camera state machine to the view's frame callbacks through a shared model.
 * TransitionState changes the state and copies the result into the model, and the view's
 * LateUpdate reads it from there. A model must be set and Init must have run before the first
 * transition.
 */
#pragma once

#include "framework/injection/dependency_container.h"
#include "framework/screens/mvc_view.h"
#include "game/classic/camera/camera_state_machine.h"

/// Gives the current camera state its late frames.
namespace drivlo::camera {

struct CameraModel : kivo::mvc::IModel {
    ICameraState* CurrentState = nullptr;
};

class CameraController final : public kivo::mvc::IController<CameraModel> {
public:
    void SetModel(std::shared_ptr<CameraModel> model) override { model_ = std::move(model); }
    void Init() { stateMachine_ = &kivo::GetCurrentContainer().Resolve<CameraStateMachine>(); }

    void OnLateFrame() {
        // A state without ILateFrame is skipped, and so is a null one, because dynamic_cast gives
        // null for both.
        if (auto* state = dynamic_cast<ILateFrame*>(model_->CurrentState)) state->OnLateFrame();
    }

    template <std::derived_from<ICameraState> T>
    void TransitionState() {
        stateMachine_->TransitionTo<T>();
        model_->CurrentState = dynamic_cast<ICameraState*>(stateMachine_->CurrentState());
    }

private:
    std::shared_ptr<CameraModel> model_;
    CameraStateMachine* stateMachine_ = nullptr;
};

class CameraView final : public kivo::mvc::BaseView<CameraModel, CameraController> {
    void Init() override { Controller->Init(); }
    void LateUpdate() override { Controller->OnLateFrame(); }

    DESCRIBE(CameraView, (BaseView))
};

}  // namespace drivlo::camera
