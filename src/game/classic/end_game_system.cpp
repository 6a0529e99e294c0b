/*
 * Reacts to the end of a level by recording the result and then queueing the win or lose screen.
 * LevelEndSignal drives it all, and nothing is heard until Initialize has subscribed.
 */
#include "game/classic/end_game_system.h"

#include "framework/screens/queue/game_queue_action_context.h"
#include "game/app/game_constants.h"
#include "game/app/game_signals.h"
#include "game/challenge/challenge_service.h"
#include "game/classic/play_screen_id.h"
#include "game/screens/lose/lose_screen.h"
#include "game/screens/win/win_screen.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {

// Keeps references only, so all five services must outlive this object.
EndGameSystem::EndGameSystem(kivo::SignalBus& signalBus, veyra::VeyraLevelDataController& levels,
                             kivo::GameQueueActionContext& queue,
                             veyra::VeyraInventoryDataController& inventory,
                             ChallengeService& challengeService)
    : signalBus_(signalBus),
      levels_(levels),
      queue_(queue),
      inventory_(inventory),
      challengeService_(challengeService) {}

void EndGameSystem::Initialize() {
    subscriptions_.Subscribe<LevelEndSignal>(signalBus_, {this, &EndGameSystem::OnLevelEnd});
}

void EndGameSystem::OnLevelEnd(const LevelEndSignal& signal) {
    // A challenge map is reported to its own service and leaves the classic progress and the
    // temporary keys untouched.
    if (signal.IsChallengeMap) {
        challengeService_.CompleteChallenge();
    } else if (signal.IsSuccess) {
        // Ahead of the pass, which saves.
        inventory_.ApplyTempCurrency(CoinKeyConstant::DefaultChestRoomKeyCurrencyID);
        levels_.PassCurrentLevel(kClassicMode);
    } else {
        // Temporary keys are not applied on this branch, so a lost level does not add them to the
        // player's own.
        levels_.LoseCurrentLevel(kClassicMode);
    }

    // Chosen by success alone, so challenge maps get the same two screens as classic levels.
    if (signal.IsSuccess) {
        OpenWinScreen();
    } else {
        OpenLoseScreen();
    }
}

void EndGameSystem::OpenWinScreen() {
    queue_.AddScreenToQueueAction<WinScreenPresenter>("", PlayScreenId());
}

void EndGameSystem::OpenLoseScreen() {
    queue_.AddScreenToQueueAction<LoseScreenPresenter>("", PlayScreenId());
}

}  // namespace drivlo
