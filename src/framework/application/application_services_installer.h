/*
 * Declares a stateless holder for the static call that registers application services and signals.
 */
#pragma once

#include "engine/container/container_builder.h"

namespace kivo {

struct ApplicationServicesInstaller {
    static void RegisterApplicationServices(engine::ContainerBuilder& builder, engine::Transform& root);
};

}  // namespace kivo
