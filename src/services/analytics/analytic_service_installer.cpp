/*
 * Registers what analytics needs in the dependency container: the outside clients, the
 * configuration, the hub, the device data and the two scene components. It also declares the
 * signals by which the hub and the trackers talk, so neither side has to know the other.
 */
#include "services/analytics/analytic_service_installer.h"

#include "framework/config/analytic_config.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus.h"
#include "framework/signals/signal_bus_installer.h"
#include "sdk/clients.h"
#include "sdk/clients/adjust_client.h"
#include "sdk/clients/byte_brew_client.h"
#include "sdk/clients/facebook_client.h"
#include "sdk/clients/firebase_clients.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/analytic_signals.h"
#include "services/analytics/device_info.h"
#include "services/analytics/session_controller.h"
#include "services/analytics/un_scale_in_game_stop_watch.h"

namespace kivo {

void AnalyticServiceInstaller::RegisterAnalyticService(engine::ContainerBuilder& builder,
                                                       engine::Transform& root) {
    const sdk::Clients& clients = sdk::Clients::Installed();
    builder.RegisterInstance(clients.firebaseAnalytics);
    builder.RegisterInstance(clients.adjust);
    builder.RegisterInstance(clients.byteBrew);
    builder.RegisterInstance(clients.facebook);

    // The lambda reads KivoConfig when it runs, not during registration, so KivoConfig may be
    // registered later than this.
    builder.RegisterFactory<AnalyticConfig>([](engine::Container& container) {
        return container.Resolve<KivoConfig>().GetGameConfig<AnalyticConfig>();
    });
    // Registered by its interfaces, so users ask for IAnalyticServices and not for the class.
    builder.Register<AnalyticServices>().AsImplementedInterfaces();
    builder.Register<DeviceInfo>();
    builder.RegisterComponentOnNewObject<SessionController>(root);
    AutoResolve<SessionController>(builder);
    builder.RegisterComponentOnNewObject<UnScaleInGameStopWatchManager>(root);
    // EventTrackedSignal and SetUserIdSignal are fired by the hub and heard in BaseTracker;
    // AdRevenueSignal is heard by ByteBrewTracker.
    SignalBusInstaller::DeclareSignal<EventTrackedSignal, SetUserIdSignal, AdRevenueSignal>(builder);
}

}  // namespace kivo
