/*
 * Keeps the queue of unlocked challenges in the local data and decides when to show the
 * invitation. The end of a level arrives as a signal, which appends to the queue; NextChallenge
 * reads its front and CompleteChallenge removes it. Initialize must run first, or no signal is
 * heard.
 */
#include "game/challenge/challenge_service.h"

#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "game/app/game_remote_config.h"
#include "game/app/game_signals.h"
#include "game/challenge/challenge_data.h"
#include "game/challenge/challenge_popup.h"
#include "game/classic/map/map_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {

ChallengeService::ChallengeService(const ChallengeBlueprint& blueprint, ChallengeLocalData& localData,
                                   kivo::IScreenManager& screenManager, kivo::SignalBus& signalBus,
                                   kivo::IDependencyContainer& container,
                                   veyra::VeyraLevelDataController& levels, GameRemoteConfig& remoteConfig)
    : blueprint_(blueprint),
      localData_(localData),
      screenManager_(screenManager),
      signalBus_(signalBus),
      container_(container),
      levels_(levels),
      remoteConfig_(remoteConfig) {}

void ChallengeService::Initialize() {
    subscriptions_.Subscribe<ChallengeSignal>(signalBus_, {this, &ChallengeService::OnLevelEnded});
}

const ChallengeRecord* ChallengeService::NextChallenge() const {
    // Zero stands for an empty queue, so it cannot serve as a challenge's id. An id that the
    // blueprint lacks also gives null.
    const int id = localData_.ChallengeIds.empty() ? 0 : localData_.ChallengeIds.front();
    return id != 0 && blueprint_.contains(id) ? &blueprint_[id] : nullptr;
}

void ChallengeService::CompleteChallenge() {
    std::vector<int>& ids = localData_.ChallengeIds;
    // Removes the one that NextChallenge reports. A record obtained earlier stays valid, as it
    // belongs to the blueprint and not to the queue.
    if (!ids.empty()) ids.erase(ids.begin());
}

void ChallengeService::OnLevelEnded(const ChallengeSignal& signal) {
    // The car park's scene has this service too, but no map controller.
    const auto* maps = container_.TryResolve<MapController>();
    // Ending a challenge map unlocks nothing and invites nobody.
    if (maps && maps->CurrentMap && maps->CurrentMap->IsChallengeMap()) return;

    // Goes through every record, since several may share a level: if 1 and 2 both unlock at 5,
    // level 5 appends both.
    for (const auto& [id, challenge] : blueprint_) {
        if (challenge.UnlockAtLevel == levels_.GetCurrentLevelData()->Level)
            localData_.ChallengeIds.push_back(id);
    }
    // Does not depend on the queue, so the invitation can appear at a level that unlocked nothing.
    if (levels_.CurrentLevel() == remoteConfig_.EnableParkingMode) {
        screenManager_.OpenScreen<ChallengePopupPresenter>(
            std::make_shared<ChallengePopupModel>(signal.OnCloseChallengePopup));
    }
}

}  // namespace drivlo
