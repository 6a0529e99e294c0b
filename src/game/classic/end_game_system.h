#pragma once

#include "engine/container/entry_points.h"
#include "framework/injection/lifecycle.h"
#include "framework/signals/subscription_bag.h"

namespace kivo {
class GameQueueActionContext;
}

namespace veyra {
class VeyraInventoryDataController;
class VeyraLevelDataController;
}  // namespace veyra

namespace drivlo {

class ChallengeService;
struct LevelEndSignal;

/// Turns the car's win or loss into progress, and queues the end screen for when the play screen is in front.
class EndGameSystem final : public kivo::IInitializable, public engine::IDisposable, public engine::Owner {
public:
    EndGameSystem(kivo::SignalBus& signalBus, veyra::VeyraLevelDataController& levels,
                  kivo::GameQueueActionContext& queue, veyra::VeyraInventoryDataController& inventory,
                  ChallengeService& challengeService);

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    void OnLevelEnd(const LevelEndSignal& signal);
    void OpenWinScreen();
    void OpenLoseScreen();

    kivo::SignalBus& signalBus_;
    veyra::VeyraLevelDataController& levels_;
    kivo::GameQueueActionContext& queue_;
    veyra::VeyraInventoryDataController& inventory_;
    ChallengeService& challengeService_;
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(EndGameSystem, (kivo::IInitializable, engine::IDisposable))
};

}  // namespace drivlo
