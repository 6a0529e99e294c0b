/*
 * Declares the home screen of the main scene: a view that adds a parking-order button to the
 * shared base view, and a presenter that extends the base presenter with handlers for play,
 * challenge and parking order. The presenter holds references to the level data, the map
 * controller, the scene changer and the remote config, so those objects must outlive it.
 */
#pragma once

#include "game/screens/home/base_home_screen.h"

namespace veyra {
class VeyraLevelDataController;
}

namespace drivlo {

class ChangeSceneServices;
class GameRemoteConfig;
class MapController;

class HomeScreenView final : public BaseHomeScreenView {
public:
    engine::Handle<engine::Button> btnParkingOrder;

    DESCRIBE(HomeScreenView, (BaseHomeScreenView), btnParkingOrder)
};

/// The first screen of the main scene. Each binding spawns the current level afresh behind it.
class HomeScreenPresenter final : public BaseHomeScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"HomeScreenView"}; }

    HomeScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                        kivo::IScreenManager& screenManager, veyra::VeyraInventoryDataController& inventory,
                        veyra::VeyraSoundServices& soundServices, CarInventoryController& cars,
                        veyra::VeyraLevelDataController& levels, MapController& mapController,
                        veyra::VeyraAdServiceWrapper& adService, ChangeSceneServices& changeScene,
                        GameRemoteConfig& remoteConfig);

    engine::Task<> BindData() override;

private:
    // The base hands out a less specific view, so this casts it on each call. A reference cast
    // throws std::bad_cast if the view is of another type.
    HomeScreenView& Home() const { return dynamic_cast<HomeScreenView&>(View()); }

    void OnViewReady() override;
    void OnClickTapToPlayButton() override;
    void OnClickChallenge();
    void OnClickParkingOrder();

    veyra::VeyraLevelDataController& levels_;
    MapController& mapController_;
    ChangeSceneServices& changeScene_;
    GameRemoteConfig& remoteConfig_;

    DESCRIBE(HomeScreenPresenter, (BaseHomeScreenPresenter))
};

}  // namespace drivlo
