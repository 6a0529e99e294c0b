/*
 * Fills the root container with the framework, the signals, the game's own records and helpers,
 * the template layer and the remote configuration. The analytics configuration comes last and is
 * made from the tokens that are set on the scope. The tracking request does not go through the
 * container but straight to the installed client.
 */
#include "game/app/game_lifetime_scope.h"

#include "framework/fundara_installer.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_records.h"
#include "game/app/game_remote_config.h"
#include "game/app/game_signals.h"
#include "game/garage/hard_code_helper.h"
#include "sdk/clients.h"
#include "sdk/clients/adjust_client.h"
#include "services/analytics/analytics_event_customization_config.h"
#include "template/veyra_installer.h"

namespace drivlo {

void GameLifetimeScope::RequestATT() {
    // The clients are looked up at the time of the call, so they must be installed by then.
    sdk::Clients::Installed().adjust->RequestAppTrackingAuthorization();
}

void GameLifetimeScope::Configure(engine::ContainerBuilder& builder) {
    kivo::FundaraInstaller::RegisterFundara(builder, GetTransform());
    SignalDeclarationCarParkInstaller::RegisterSignalDeclarationCarPark(builder);
    builder.Register<CacheLocalData>();
    builder.Register<HardCodeHelper>();
    veyra::VeyraInstaller::RegisterVeyra(builder, GetTransform(), toastController);
    // Registered under its interfaces too, because it subscribes to the fetch signal in
    // Initialize, which belongs to IInitializable.
    kivo::AsInterfacesAndSelf(builder.Register<GameRemoteConfig>());
    RebindAnalyticsConfig(builder);
}

void GameLifetimeScope::RebindAnalyticsConfig(engine::ContainerBuilder& builder) const {
    // Made by hand and registered as an instance, since its contents come from this scope's
    // fields.
    const auto config = std::make_shared<kivo::AnalyticsEventCustomizationConfig>();
    config->CustomEventKeys["LevelStart"] = levelStartAndroidKey;
    // Event names and field names differ: "LevelPassed" takes the token for a completed level.
    config->CustomEventKeys["LevelPassed"] = levelCompleteAndroidKey;
    config->CustomEventKeys["LevelFailed"] = levelFailedAndroidKey;
    builder.RegisterInstance(config);
}

}  // namespace drivlo
