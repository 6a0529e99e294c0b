#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace kivo {

struct BlueprintsInstaller {
    /// The loader, its configuration and signals, and every table among the run's types.
    static void RegisterBlueprints(engine::ContainerBuilder& builder);
};

void RegisterBlueprintTypes(engine::TypeRegistry& types);

}  // namespace kivo
