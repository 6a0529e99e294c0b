#pragma once

#include "engine/container/entry_points.h"
#include "framework/injection/lifecycle.h"
#include "framework/signals/subscription_bag.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {
class VeyraLevelDataController;
}

namespace drivlo {

struct ChallengeBlueprint;
struct ChallengeLocalData;
struct ChallengeRecord;
struct ChallengeSignal;
class GameRemoteConfig;

/// Queues the challenges that each won level unlocks, and invites the player to the car park at the level
/// that remote configuration names.
class ChallengeService final : public kivo::IInitializable, public engine::IDisposable, public engine::Owner {
public:
    ChallengeService(const ChallengeBlueprint& blueprint, ChallengeLocalData& localData,
                     kivo::IScreenManager& screenManager, kivo::SignalBus& signalBus,
                     kivo::IDependencyContainer& container, veyra::VeyraLevelDataController& levels,
                     GameRemoteConfig& remoteConfig);

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

    /// The oldest one waiting, or null.
    const ChallengeRecord* NextChallenge() const;
    void CompleteChallenge();

private:
    void OnLevelEnded(const ChallengeSignal& signal);

    const ChallengeBlueprint& blueprint_;
    ChallengeLocalData& localData_;
    kivo::IScreenManager& screenManager_;
    kivo::SignalBus& signalBus_;
    kivo::IDependencyContainer& container_;
    veyra::VeyraLevelDataController& levels_;
    GameRemoteConfig& remoteConfig_;
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(ChallengeService, (kivo::IInitializable, engine::IDisposable))
};

}  // namespace drivlo
