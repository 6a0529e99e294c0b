#pragma once

#include "template/screens/home/home_tap_to_play_screen.h"

namespace veyra {
class VeyraAdServiceWrapper;
class VeyraLevelDataController;
}  // namespace veyra

namespace drivlo {

class CarInventoryController;
class ChangeSceneServices;
class GameRemoteConfig;
class MapController;

class HomeScreenView final : public veyra::VeyraHomeTapToPlayScreenView {
public:
    engine::Handle<engine::Text> levelText;
    /// The dot on the shop's button.
    engine::Handle<engine::SceneObject> icoNotify;
    engine::Handle<engine::Button> btnEvent;
    engine::Handle<engine::Button> btnChallenge;
    engine::Handle<engine::Button> btnParkingOrder;

    DESCRIBE(HomeScreenView, (VeyraHomeTapToPlayScreenView), levelText, icoNotify, btnEvent, btnChallenge,
             btnParkingOrder)
};

/// The first screen of the main scene. Each binding spawns the current level afresh behind it.
class HomeScreenPresenter final : public veyra::VeyraHomeTapToPlayScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"HomeScreenView"}; }

    HomeScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                        kivo::IScreenManager& screenManager, veyra::VeyraInventoryDataController& inventory,
                        veyra::VeyraSoundServices& soundServices, CarInventoryController& cars,
                        veyra::VeyraLevelDataController& levels, MapController& mapController,
                        veyra::VeyraAdServiceWrapper& adService, ChangeSceneServices& changeScene,
                        GameRemoteConfig& remoteConfig);

    engine::Task<> BindData() override;
    engine::Task<> OpenViewAsync() override;

private:
    HomeScreenView& Home() const { return dynamic_cast<HomeScreenView&>(View()); }

    void OnViewReady() override;
    void OnClickTapToPlayButton() override;
    void OnClickShopButton() override;
    void OnClickChallenge();
    void OnClickParkingOrder();

    CarInventoryController& cars_;
    veyra::VeyraLevelDataController& levels_;
    MapController& mapController_;
    veyra::VeyraAdServiceWrapper& adService_;
    ChangeSceneServices& changeScene_;
    GameRemoteConfig& remoteConfig_;

    DESCRIBE(HomeScreenPresenter, (VeyraHomeTapToPlayScreenPresenter))
};

}  // namespace drivlo
