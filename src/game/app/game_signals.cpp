/*
 * Passes the header's signal types to the signal bus installer in one call. A signal type added to
 * the header has to be added to this list as well.
 */
#include "game/app/game_signals.h"

#include "framework/signals/signal_bus_installer.h"

namespace drivlo {

// The root scope calls this with its own builder, so the declarations belong to the container that
// lasts for the whole run.
void SignalDeclarationCarParkInstaller::RegisterSignalDeclarationCarPark(engine::ContainerBuilder& builder) {
    kivo::SignalBusInstaller::DeclareSignal<
        LevelCarParkStartedSignal, LevelCarParkSkippedSignal, LevelCarParkEndSignal, StartPlaySignal,
        MapSpawnedSignal, FinishDrawLineSignal, LevelEndSignal, ShakeCameraSignal, ChallengeSignal,
        MapCarParkSpawnedSignal, DrawControllerSignal, DrawLineCarParkSignal, FinishDrawMultiLineSignal,
        ClearLineSignal, ResetLevelCarParkSignal, TutorialCarParkSignal, ResetCoinSignal>(builder);
}

}  // namespace drivlo
