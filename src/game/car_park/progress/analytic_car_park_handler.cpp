/*
 * Turns the car park's level signals into analytics events. Initialize subscribes one handler per
 * signal, and each handler goes through the event factories, so with two factories one signal is
 * reported twice. The start and end handlers first set a user property and then send their events
 * through Track, which refreshes the factories' properties before it hands an event to the
 * analytics service.
 */
#include "game/car_park/progress/analytic_car_park_handler.h"

#include "game/app/game_signals.h"
#include "game/car_park/progress/car_park_level_data_controller.h"
#include "services/analytics/analytic_events.h"
#include "services/analytics/analytic_services.h"
#include "template/analytics/analytic_event_factory.h"
#include "template/inventory/inventory_data_controller.h"

namespace drivlo {

VeyraAnalyticCarParkHandler::VeyraAnalyticCarParkHandler(
    kivo::SignalBus& signalBus, kivo::IAnalyticServices& analyticServices,
    VeyraCarParkLevelDataController& levels,
    std::vector<std::shared_ptr<veyra::IAnalyticEventFactory>> factories,
    veyra::VeyraInventoryDataController& inventory)
    : signalBus_(signalBus),
      analyticServices_(analyticServices),
      levels_(levels),
      factories_(std::move(factories)),
      inventory_(inventory) {}

void VeyraAnalyticCarParkHandler::Initialize() {
    using Self = VeyraAnalyticCarParkHandler;
    subscriptions_.Subscribe<LevelCarParkStartedSignal>(signalBus_, {this, &Self::LevelStartedHandler});
    subscriptions_.Subscribe<LevelCarParkEndSignal>(signalBus_, {this, &Self::LevelEndedHandler});
    subscriptions_.Subscribe<LevelCarParkSkippedSignal>(signalBus_, {this, &Self::LevelSkippedHandler});
}

void VeyraAnalyticCarParkHandler::Track(kivo::AnyEvent event) {
    for (const auto& factory : factories_) factory->ForceUpdateAllProperties();
    // An event of another type gives null here, so the name check does not apply to it and it is
    // passed on.
    const auto* custom = event.As<kivo::CustomEvent>();
    if (!custom || !custom->EventName.empty()) analyticServices_.Track(std::move(event));
}

void VeyraAnalyticCarParkHandler::LevelStartedHandler(const LevelCarParkStartedSignal& signal) {
    for (const auto& factory : factories_) {
        analyticServices_.UserProperties().Set(factory->LastLevelProperty(), levels_.CurrentLevel());
        Track(factory->LevelStart(signal.Level, inventory_.GetCurrencyValue()));
        Track(kivo::CustomEvent{.EventName = fmt::format("play_CP_level_{}", signal.Level)});
    }
}

void VeyraAnalyticCarParkHandler::LevelEndedHandler(const LevelCarParkEndSignal& signal) {
    // PassCurrentLevel and LoseCurrentLevel raise the counts before they fire this signal, so the
    // record already includes the attempt being reported.
    const auto record = levels_.GetLevelData(signal.Level);
    for (const auto& factory : factories_) {
        analyticServices_.UserProperties().Set(factory->LevelMaxProperty(), levels_.MaxLevel());
        Track(signal.IsWin ? factory->LevelWin(signal.Level, signal.Time, record->WinCount)
                           : factory->LevelLose(signal.Level, signal.Time, record->LoseCount));
        // A first win therefore reads 1, not 0, and sends FirstWin after LevelWin; a second win
        // reads 2 and sends LevelWin alone.
        if (signal.IsWin && record->WinCount == 1) Track(factory->FirstWin(signal.Level, signal.Time));
    }
}

void VeyraAnalyticCarParkHandler::LevelSkippedHandler(const LevelCarParkSkippedSignal& signal) {
    for (const auto& factory : factories_) Track(factory->LevelSkipped(signal.Level, signal.Time));
}

}  // namespace drivlo
