/*
 * Declares a home screen and the presenter that runs it. The presenter builds on
 * BaseHomeScreenPresenter and overrides three steps: binding the data, readying the view and the
 * tap to play. For these it adds the main mode's levels, the audio, the challenges and the change
 * of scene.
 */
#pragma once

#include "game/screens/home/base_home_screen.h"

namespace kivo {
class IAudioService;
}

namespace veyra {
class VeyraLevelDataController;
}

namespace drivlo {

class ChallengeService;
class ChangeSceneServices;

class GameHomeScreenView final : public BaseHomeScreenView {
    DESCRIBE(GameHomeScreenView, (BaseHomeScreenView))
};

/// A home screen for the car park's scene, which at present starts straight on its level.
class GameHomeScreenPresenter final : public BaseHomeScreenPresenter {
public:
    // The string names the view this presenter belongs to, and the compiler does not check it.
    static auto Attributes() { return kivo::ScreenInfoAttribute{"GameHomeScreenView"}; }

    GameHomeScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                            kivo::IScreenManager& screenManager,
                            veyra::VeyraInventoryDataController& inventory,
                            veyra::VeyraSoundServices& soundServices, CarInventoryController& cars,
                            veyra::VeyraLevelDataController& classicLevels,
                            veyra::VeyraAdServiceWrapper& adService, kivo::IAudioService& audioService,
                            ChallengeService& challenges, ChangeSceneServices& changeScene);

    engine::Task<> BindData() override;

private:
    void OnViewReady() override;
    void OnClickTapToPlayButton() override;

    // Held by reference and not owned, so all four must outlive the presenter.
    veyra::VeyraLevelDataController& classicLevels_;
    kivo::IAudioService& audioService_;
    ChallengeService& challenges_;
    ChangeSceneServices& changeScene_;

    DESCRIBE(GameHomeScreenPresenter, (BaseHomeScreenPresenter))
};

}  // namespace drivlo
