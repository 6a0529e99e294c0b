#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace veyra {

void RegisterCreativeTypes(engine::TypeRegistry& types);

struct OrvantaCheatInstaller {
    /// What every build has of the panel: nothing, as it gives away currency.
    static void RegisterCheatView(engine::ContainerBuilder&) {}
    /// Switches the panel on. For the project's scope, in a build that no player gets.
    static void RegisterCapturePanel(engine::ContainerBuilder& builder);
};

struct NewCreativeServiceInstaller {
    /// Lets three quick taps hide the screens. For the project's scope.
    static void RegisterNewCreativeService(engine::ContainerBuilder& builder);
};

}  // namespace veyra
