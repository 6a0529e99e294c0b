/*
 * Registers one bus for each scope, under its interfaces and its own type, and the broker that
 * holds the channels.
 */
#include "framework/signals/signal_bus_installer.h"

#include "framework/injection/container_extensions.h"
#include "framework/injection/dependency_container.h"
#include "framework/signals/signal_bus.h"

namespace kivo {

void SignalBusInstaller::RegisterSignalBus(engine::ContainerBuilder& builder) {
    AsInterfacesAndSelf(builder.Register<SignalBus>(engine::Lifespan::Scoped));
    builder.Register<engine::MessageBroker>();
}

}  // namespace kivo
