#pragma once

namespace engine {
class ContainerBuilder;
class TypeRegistry;
}  // namespace engine

namespace veyra {

void RegisterHighlightTypes(engine::TypeRegistry& types);

struct HighlightInstaller {
    /// Provides the HighlightController. For the project's scope; the tutorial's installer includes it.
    static void RegisterHighlight(engine::ContainerBuilder& builder);
};

}  // namespace veyra
