/*
 * Registers the application's minimise service and signal types with a container builder, keeping
 * no state of its own.
 */
#include "framework/application/application_services_installer.h"

#include "framework/application/application_signals.h"
#include "framework/application/minimize_app_service.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus_installer.h"

namespace kivo {

void ApplicationServicesInstaller::RegisterApplicationServices(engine::ContainerBuilder& builder,
                                                               engine::Transform& root) {
    // The service is a component and so needs an object to live on; the new one belongs to `root`.
    builder.RegisterComponentOnNewObject<MinimizeAppService>(root);
    AutoResolve<MinimizeAppService>(builder);
    // Code that uses these signals relies on their being declared here.
    SignalBusInstaller::DeclareSignal<ApplicationPauseSignal, ApplicationQuitSignal,
                                      UpdateTimeAfterFocusSignal>(builder);
}

}  // namespace kivo
