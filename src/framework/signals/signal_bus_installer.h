#pragma once

#include "engine/container/container_builder.h"
#include "engine/container/message_broker.h"

namespace kivo {

struct SignalBusInstaller {
    static void RegisterSignalBus(engine::ContainerBuilder& builder);

    /// Opens the signals' channels when the scope is built. An undeclared signal gets one at first use.
    template <class... Signals>
    static void DeclareSignal(engine::ContainerBuilder& builder) {
        builder.RegisterBuildCallback([](engine::Container& container) {
            auto& broker = container.Resolve<engine::MessageBroker>();
            (broker.Channel<Signals>(), ...);
        });
    }
};

}  // namespace kivo
