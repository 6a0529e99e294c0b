/*
 * Registers CameraStateMachine under its interfaces and its own type, and passes the function that
 * creates the camera states uncalled, as an argument.
 */
#include "game/classic/camera/camera_state_machine.h"

#include "framework/injection/container_extensions.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"

namespace drivlo {

void CameraStateMachineInstall::RegisterCameraStateManager(engine::ContainerBuilder& builder) {
    kivo::AsInterfacesAndSelf(builder.Register<CameraStateMachine>())
        .WithArguments(kivo::InstantiateAllDerived<ICameraState>);
}

}  // namespace drivlo
