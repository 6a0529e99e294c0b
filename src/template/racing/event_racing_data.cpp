#include "template/racing/event_racing_data.h"

#include "engine/core/engine.h"

namespace veyra {

void VeyraEventRacingData::Init() {
    // Already under way, so that the opponents have moved when the player first looks.
    constexpr double kHeadStartDays = 0.75;
    startDate = engine::Time().Now().Date().AddDays(-kHeadStartDays);
    lastRandomTime = startDate;
    yourIndex = engine::GameRandom().Range(0, TotalRacingPlayer);
}

}  // namespace veyra
