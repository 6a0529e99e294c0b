/*
 * Adds one to the stored win count when a level ends in success; a loss changes nothing.
 */
#include "game/event/event_quest_service.h"

#include "game/app/game_signals.h"

namespace drivlo {

void EventQuestService::Initialize() {
    subscriptions_.Subscribe<LevelEndSignal>(signalBus_, {this, &EventQuestService::OnLevelEnd});
}

void EventQuestService::OnLevelEnd(const LevelEndSignal& signal) {
    if (signal.IsSuccess) ++data_.TotalSuccessLevel;
}

}  // namespace drivlo
