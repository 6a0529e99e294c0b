#pragma once

#include "engine/container/container_builder.h"
#include "engine/core/type_registry.h"

namespace kivo {

/// Registers the framework's discoverable types: components, records and configuration blocks.
void RegisterFrameworkTypes(engine::TypeRegistry& types);

struct FundaraInstaller {
    /// Puts the whole framework into the project's scope, ahead of everything else. The framework's own
    /// objects go under `root`.
    static void RegisterFundara(engine::ContainerBuilder& builder, engine::Transform& root);
};

}  // namespace kivo
