#pragma once

#include "template/screens/home/home_tap_to_play_screen.h"

namespace kivo {
class IAudioService;
}

namespace veyra {
class VeyraAdServiceWrapper;
class VeyraLevelDataController;
}  // namespace veyra

namespace drivlo {

class CarInventoryController;
class ChallengeService;
class ChangeSceneServices;

class GameHomeScreenView final : public veyra::VeyraHomeTapToPlayScreenView {
public:
    engine::Handle<engine::Text> levelText;
    /// The dot on the shop's button.
    engine::Handle<engine::SceneObject> icoNotify;
    engine::Handle<engine::Button> btnEvent;
    engine::Handle<engine::Button> btnChallenge;

    DESCRIBE(GameHomeScreenView, (VeyraHomeTapToPlayScreenView), levelText, icoNotify, btnEvent, btnChallenge)
};

/// A home screen for the car park's scene, which at present starts straight on its level.
class GameHomeScreenPresenter final : public veyra::VeyraHomeTapToPlayScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"GameHomeScreenView"}; }

    GameHomeScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                            kivo::IScreenManager& screenManager,
                            veyra::VeyraInventoryDataController& inventory,
                            veyra::VeyraSoundServices& soundServices, CarInventoryController& cars,
                            veyra::VeyraLevelDataController& classicLevels,
                            veyra::VeyraAdServiceWrapper& adService, kivo::IAudioService& audioService,
                            ChallengeService& challenges, ChangeSceneServices& changeScene);

    engine::Task<> BindData() override;
    engine::Task<> OpenViewAsync() override;

private:
    GameHomeScreenView& Home() const { return dynamic_cast<GameHomeScreenView&>(View()); }

    void OnViewReady() override;
    void OnClickTapToPlayButton() override;
    void OnClickShopButton() override;
    void OpenShop();

    CarInventoryController& cars_;
    veyra::VeyraLevelDataController& classicLevels_;
    veyra::VeyraAdServiceWrapper& adService_;
    kivo::IAudioService& audioService_;
    ChallengeService& challenges_;
    ChangeSceneServices& changeScene_;

    DESCRIBE(GameHomeScreenPresenter, (VeyraHomeTapToPlayScreenPresenter))
};

}  // namespace drivlo
