#pragma once

#include "template/state_machine/state_machine.h"

namespace engine {
class ContainerBuilder;
}

namespace drivlo {

// Room for camera modes. The game enters none of them yet.

class ICameraState : public veyra::IState<> {
    DESCRIBE(ICameraState, (veyra::IState<>))
};

/// For a state that acts after the frame's updates.
class ILateFrame {
public:
    virtual ~ILateFrame() = default;
    virtual void OnLateFrame() = 0;
};

class SideScrollingViewCameraState final : public ICameraState {
public:
    void Enter() override {}
    void Exit() override {}

    DESCRIBE(SideScrollingViewCameraState, (ICameraState))
};

class ThirdPersonPerspectiveCameraState final : public ICameraState, public ILateFrame {
public:
    void Enter() override {}
    void Exit() override {}
    void OnLateFrame() override {}

    DESCRIBE(ThirdPersonPerspectiveCameraState, (ICameraState, ILateFrame))
};

class CameraStateMachine final : public veyra::StateMachine {
public:
    CameraStateMachine(std::vector<std::shared_ptr<ICameraState>> states, kivo::ILogService& logService,
                       kivo::SignalBus& signalBus)
        : StateMachine(states, logService, signalBus) {}

    DESCRIBE(CameraStateMachine, (veyra::StateMachine))
};

struct CameraStateMachineInstall {
    /// With one of every discovered ICameraState.
    static void RegisterCameraStateManager(engine::ContainerBuilder& builder);
};

}  // namespace drivlo
