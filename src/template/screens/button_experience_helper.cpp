/*
 * Adds vibration, sound and, if the settings ask for it, a scale animation to the buttons of a
 * screen when it is shown. The set of presenters already handled keeps a second showing from
 * adding the listeners twice.
 */
#include "template/screens/button_experience_helper.h"

#include "engine/ui/button.h"
#include "framework/audio/audio_service.h"
#include "framework/screens/behaviours/animation_button.h"
#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"
#include "template/features/game_features_setting.h"

namespace veyra {

void PlayClickFeedback(const GameFeaturesSetting& setting, IVibrationService& vibrationService,
                       kivo::IAudioService& audioService) {
    vibrationService.PlayPresetType(setting.vibrationPresetType);
    // An empty sound name means that the click is silent; the vibration has been asked for by
    // then.
    if (!setting.clickButtonSound.empty()) audioService.PlaySound(setting.clickButtonSound);
}

VeyraButtonExperienceHelper::VeyraButtonExperienceHelper(kivo::SignalBus& signalBus,
                                                         IVibrationService& vibrationService,
                                                         kivo::IAudioService& audioService,
                                                         const GameFeaturesSetting& setting)
    : signalBus_(signalBus),
      vibrationService_(vibrationService),
      audioService_(audioService),
      setting_(setting) {}

void VeyraButtonExperienceHelper::Initialize() {
    signalBus_.Subscribe<kivo::ScreenShowSignal>({this, &VeyraButtonExperienceHelper::OnScreenShow});
}

void VeyraButtonExperienceHelper::OnScreenShow(const kivo::ScreenShowSignal& signal) {
    // Drops presenters that have died, so the set does not grow with each screen opened. Expired
    // entries keep their place in the owner order, so the set stays valid until they go.
    std::erase_if(processed_, [](const auto& presenter) { return presenter.expired(); });
    const auto view = signal.ScreenPresenter->CurrentTransform();
    // The view is tested before the insert: a presenter without one is not marked, and a later
    // signal can still handle it.
    if (!view || !processed_.insert(signal.ScreenPresenter).second) return;

    for (engine::Button* button : view->Object().GetComponentsInChildren<engine::Button>()) {
        // The settings are read at each press, whereas the animation below is decided once, here.
        button->onClick.Add(
            {this, [this] { PlayClickFeedback(setting_, vibrationService_, audioService_); }});
        // A button that already has the component keeps its own and gets no second one.
        if (setting_.enableScaleAnimationOnCLicked && !button->GetComponent<kivo::AnimationButton>()) {
            button->Object().AddComponent<kivo::AnimationButton>();
        }
    }
}

}  // namespace veyra
