/*
 * Rereads the car park's starting level each time a remote fetch succeeds, and logs the result.
 */
#include "game/app/game_remote_config.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "framework/signals/signal_bus.h"
#include "services/remote_config/remote_config.h"

namespace drivlo {

// Must run before a fetch ends for that fetch to be noticed. Until then nothing here changes
// EnableParkingMode from its initial -1.
void GameRemoteConfig::Initialize() {
    signalBus_.Subscribe<kivo::RemoteConfigFetchedSucceededSignal>(
        {this, &GameRemoteConfig::OnRemoteConfigFetched});
}

void GameRemoteConfig::OnRemoteConfigFetched() {
    EnableParkingMode = remoteConfig_.GetRemoteConfigIntValue(RemoteConfigKey, EnableParkingMode);
    engine::LogInfo(fmt::format("EnableParkingMode: {}", EnableParkingMode));
}

}  // namespace drivlo
