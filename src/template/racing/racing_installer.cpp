/*
 * Registers the racing types and, for a game that wants the race, links won levels to the racing
 * currency. The player's score is the balance of that currency, so paying it out is all that
 * scoring takes.
 */
#include "template/racing/racing_installer.h"

#include "engine/core/type_registry.h"
#include "framework/injection/container_extensions.h"
#include "framework/signals/signal_bus.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_signals.h"
#include "template/racing/event_racing_data_controller.h"
#include "template/racing/racing_event_screen.h"

namespace veyra {

void RegisterRacingTypes(engine::TypeRegistry& types) {
    types.Add<VeyraEventRacingData, VeyraEventRacingDataController>();
    types.Add<VeyraRacingEventScreenPresenter, VeyraRacingEventScreenView, VeyraRacingRowView>();
}

void VeyraRacingInstaller::RegisterRacingEvent(engine::ContainerBuilder& builder, int pointsPerWin) {
    // Subscribing needs a resolved SignalBus, so it waits until the container has been built.
    builder.RegisterBuildCallback([pointsPerWin](engine::Container& container) {
        // Keeps a reference to the container and resolves the services at each signal, so the
        // container must outlive the subscription.
        const auto score = [&container, pointsPerWin](const LevelEndedSignal& level) {
            // A lost level pays nothing, nor does a win with no whole second left.
            if (!level.IsWin || container.Resolve<VeyraEventRacingDataController>().RemainSecond() <= 0)
                return;
            const std::string& currency =
                container.Resolve<GameFeaturesSetting>().racingConfig.RacingCurrency;
            container.Resolve<VeyraInventoryDataController>().AddCurrency(pointsPerWin, currency,
                                                                          "racing_event");
        };
        container.Resolve<kivo::SignalBus>().Subscribe<LevelEndedSignal>({&container, score});
    });
}

}  // namespace veyra
