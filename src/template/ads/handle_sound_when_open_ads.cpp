/*
 * Silences the game around full-screen ads by turning ad signals into calls to pause or resume all
 * audio. One lifetime holds all the subscriptions, so ending it stops both reactions together.
 */
#include "template/ads/handle_sound_when_open_ads.h"

#include "framework/audio/audio_service.h"
#include "framework/signals/subscribe_to_each.h"
#include "services/ads/ad_signals.h"
#include "template/progress/level_signals.h"

namespace veyra {

void VeyraHandleSoundWhenOpenAdsServices::Initialize() {
    using namespace kivo;
    // Renewing keeps a second Initialize from doubling the subscriptions.
    const engine::Lifetime listening = listening_.Renew();
    // The Called signals pause the sound before the ad is up.
    SubscribeToEach<AppOpenFullScreenContentOpenedSignal, RewardedAdCalledSignal, RewardedAdDisplayedSignal,
                    RewardInterstitialAdCalledSignal, InterstitialAdDisplayedSignal,
                    InterstitialAdCalledSignal>(signalBus_, listening, [this] { PauseSound(); });
    // The start of a level also resumes the sound, even if no closing signal came.
    SubscribeToEach<AppOpenFullScreenContentClosedSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal,
                    RewardInterstitialAdClosedSignal, InterstitialAdClosedSignal, LevelStartedSignal>(
        signalBus_, listening, [this] { ResumeSound(); });
}

void VeyraHandleSoundWhenOpenAdsServices::PauseSound() {
    audioService_.PauseEverything();
}

void VeyraHandleSoundWhenOpenAdsServices::ResumeSound() {
    audioService_.ResumeEverything();
}

}  // namespace veyra
