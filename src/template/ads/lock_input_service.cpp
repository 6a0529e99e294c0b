/*
 * Disables the engine's event system when an interstitial or rewarded ad is called and enables it
 * again when that ad closes or fails.
 */
#include "template/ads/lock_input_service.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "framework/signals/subscribe_to_each.h"
#include "services/ads/ad_signals.h"

namespace veyra {

void LockInputService::Initialize() {
    using namespace kivo;
    SubscribeToEach<InterstitialAdCalledSignal, RewardedAdCalledSignal>(signalBus_, this,
                                                                        [this] { SetLockInput(false); });
    // Failures restore input as well as closings, so a call that never gets an ad on screen does
    // not leave the interface dead.
    SubscribeToEach<InterstitialAdDisplayedFailedSignal, InterstitialAdClosedSignal,
                    InterstitialAdLoadFailedSignal, RewardedAdShowFailedSignal, RewardedAdClosedSignal,
                    RewardedAdLoadFailedSignal>(signalBus_, this, [this] { SetLockInput(true); });
}

void LockInputService::SetLockInput(bool value) {
    engine::System<engine::EventSystem>().enabled = value;
}

}  // namespace veyra
