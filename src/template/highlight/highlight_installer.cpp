/*
 * Registers the highlight's component types and provides one controller, made from the overlay
 * template and given its services after the container is built.
 */
#include "template/highlight/highlight_installer.h"

#include "engine/core/type_registry.h"
#include "framework/injection/container_extensions.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "template/highlight/highlight_controller.h"

namespace veyra {

void RegisterHighlightTypes(engine::TypeRegistry& types) {
    types.Add<HighlightController, HighlightElement, HighlightHand>();
}

void HighlightInstaller::RegisterHighlight(engine::ContainerBuilder& builder) {
    // A repeated call on the same builder adds nothing, so Construct is not queued twice.
    if (builder.Has<HighlightController>()) return;
    builder.RegisterComponentInNewTemplate<HighlightController>(
        [] { return engine::Assets().Load<engine::ObjectTemplate>("HighlightOverlay"); });
    // Construct needs services from the finished container, so it waits for the build.
    builder.RegisterBuildCallback([](engine::Container& container) {
        container.Resolve<HighlightController>().Construct(container.Resolve<kivo::IScreenManager>(),
                                                           container.Resolve<kivo::SignalBus>());
    });
}

}  // namespace veyra
