/*
 * Adds one to OpenTime on each signal that the user data has loaded, not when Initialize itself
 * runs.
 */
#include "template/session/game_session_data_controller.h"

#include "framework/signals/signal_bus.h"

namespace veyra {

void VeyraGameSessionDataController::Initialize() {
    signalBus_.Subscribe<kivo::UserDataLoadedSignal>({this, [this] { ++data_.OpenTime; }});
}

}  // namespace veyra
