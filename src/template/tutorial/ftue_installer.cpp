/*
 * Registers the services of the tutorial with the container: the highlight overlay, the progress
 * data, the conditions, the controller, and the system with its screen listener.
 */
#include "template/tutorial/ftue_installer.h"

#include "framework/injection/container_extensions.h"
#include "template/highlight/highlight_controller.h"
#include "template/highlight/highlight_installer.h"
#include "template/progress/ftue_data_controller.h"
#include "template/tutorial/ftue_conditions.h"
#include "template/tutorial/ftue_controller.h"
#include "template/tutorial/ftue_listeners.h"
#include "template/tutorial/ftue_steps.h"
#include "template/tutorial/ftue_system.h"

namespace veyra {

void VeyraFTUEInstaller::RegisterFTUE(engine::ContainerBuilder& builder) {
    HighlightInstaller::RegisterHighlight(builder);
    builder.Register<VeyraFTUEDataController>();
    builder.Register<VeyraFTUERemoteConfig>();
    builder.Register<VeyraFTUEController>();
    // Each condition is registered under the shared interface, so it can be resolved without its
    // concrete type. A new condition needs a line like these.
    builder.Register<FTUEEnoughCurrencyCondition>().As<IFtueCondition>();
    builder.Register<FTUELoseCountCondition>().As<IFtueCondition>();
    builder.Register<FTUEPassedLevelCondition>().As<IFtueCondition>();
    kivo::AsInterfacesAndSelf(builder.Register<VeyraFTUEBlueprintDataHandler>());
    kivo::AsInterfacesAndSelf(builder.Register<VeyraFTUESystem>());
    // The listener subscribes in `Initialize`, which belongs to `IInitializable`, so it has to be
    // registered under its interfaces too.
    kivo::AsInterfacesAndSelf(builder.Register<FTUEListenScreenShow>());
}

}  // namespace veyra
