#pragma once

#include <memory>
#include <set>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IAudioService;
class IScreenPresenter;
class SignalBus;
struct ScreenShowSignal;
}  // namespace kivo

namespace veyra {

class IVibrationService;
struct GameFeaturesSetting;

/// The vibration and the sound of a button press, as the game's settings have them.
void PlayClickFeedback(const GameFeaturesSetting& setting, IVibrationService& vibrationService,
                       kivo::IAudioService& audioService);

/// Gives every button of a screen its press feedback, the first time the screen is shown.
class VeyraButtonExperienceHelper final : public kivo::IInitializable, public engine::Owner {
public:
    VeyraButtonExperienceHelper(kivo::SignalBus& signalBus, IVibrationService& vibrationService,
                                kivo::IAudioService& audioService, const GameFeaturesSetting& setting);

    void Initialize() override;

private:
    void OnScreenShow(const kivo::ScreenShowSignal& signal);

    kivo::SignalBus& signalBus_;
    IVibrationService& vibrationService_;
    kivo::IAudioService& audioService_;
    const GameFeaturesSetting& setting_;
    /// Not by address: a new presenter may get a dead one's.
    std::set<std::weak_ptr<kivo::IScreenPresenter>, std::owner_less<>> processed_;

    DESCRIBE(VeyraButtonExperienceHelper, (kivo::IInitializable))
};

}  // namespace veyra
