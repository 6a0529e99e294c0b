/*
 * Turns typed text into a level change: it parses and checks the number, selects the level, then
 * fires a signal.
 */
#include "template/creative/select_level_view.h"

#include "engine/core/text.h"
#include "framework/injection/dependency_container.h"
#include "framework/signals/signal_bus.h"
#include "template/creative/creative_signals.h"
#include "template/progress/level_data_controller.h"

namespace veyra {

void JumpToTypedLevel(std::string_view text) {
    const std::optional<int> level = engine::ParseNumber<int>(text);
    if (!level || *level < 1) return;
    kivo::IDependencyContainer& container = kivo::GetCurrentContainer();
    // Selecting comes before the signal, so listeners that read the progress data find the new
    // level there.
    container.Resolve<VeyraLevelDataController>().SelectLevel(*level);
    container.Resolve<kivo::SignalBus>().Fire(ChangeLevelCreativeSignal{*level});
}

}  // namespace veyra
