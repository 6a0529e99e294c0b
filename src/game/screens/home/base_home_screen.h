#pragma once

#include "template/screens/home/home_tap_to_play_screen.h"

namespace veyra {
class VeyraAdServiceWrapper;
}

namespace drivlo {

class CarInventoryController;

/// What the home screens of both modes show.
class BaseHomeScreenView : public veyra::VeyraHomeTapToPlayScreenView {
public:
    engine::Handle<engine::Text> levelText;
    /// The dot on the shop's button.
    engine::Handle<engine::SceneObject> icoNotify;
    engine::Handle<engine::Button> btnEvent;
    engine::Handle<engine::Button> btnChallenge;

    DESCRIBE(BaseHomeScreenView, (VeyraHomeTapToPlayScreenView), levelText, icoNotify, btnEvent, btnChallenge)
};

/// What the home screens of both modes do alike: the shop behind an interstitial, the event's popup, and
/// the connection's check once open.
class BaseHomeScreenPresenter : public veyra::VeyraHomeTapToPlayScreenPresenter {
public:
    engine::Task<> OpenViewAsync() override;

protected:
    BaseHomeScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                            kivo::IScreenManager& screenManager,
                            veyra::VeyraInventoryDataController& inventory,
                            veyra::VeyraSoundServices& soundServices, CarInventoryController& cars,
                            veyra::VeyraAdServiceWrapper& adService);

    BaseHomeScreenView& Home() const { return dynamic_cast<BaseHomeScreenView&>(View()); }
    /// The dot on the shop's button, for news of the cars.
    void ShowNews();

    void OnViewReady() override;
    void OnClickShopButton() override;

    CarInventoryController& cars_;
    veyra::VeyraAdServiceWrapper& adService_;

private:
    void OpenShop();

    DESCRIBE(BaseHomeScreenPresenter, (VeyraHomeTapToPlayScreenPresenter))
};

}  // namespace drivlo
