/*
 * Declares the overlay shown during play as a view of engine handles and a presenter that drives
 * it. The presenter takes its services by reference and attaches its own virtual click handlers
 * once the view is ready. A game adapts it by overriding those handlers and the small string
 * getters, which the base code calls when it needs a placement or a scene name.
 */
#pragma once

#include <string>

#include "template/currency/currency_view.h"
#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/ads_button.h"

namespace kivo {
class IScreenManager;
class SceneDirector;
}  // namespace kivo

namespace veyra {

class VeyraLevelDataController;
class VeyraSoundServices;

/// Every part is optional.
class VeyraGameplayScreen : public kivo::BaseView {
public:
    engine::Handle<engine::Button> btnHome;
    engine::Handle<engine::Button> btnReplay;
    // Unlike the plain buttons, this one has its own lifecycle: the presenter passes on
    // OnViewReady, BindData and Dispose to it.
    engine::Handle<VeyraAdsButton> btnSkip;
    engine::Handle<VeyraCurrencyView> currencyView;
    engine::Handle<engine::Text> levelText;

    DESCRIBE(VeyraGameplayScreen, (BaseView), btnHome, btnReplay, btnSkip, currencyView, levelText)
};

/// What lies over a level while it is played. Replaying and skipping are the game's to fill in.
class VeyraGameplayScreenPresenter : public VeyraBaseScreenPresenter<VeyraGameplayScreen> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraGameplayScreen"}; }

    VeyraGameplayScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                 kivo::SceneDirector& sceneDirector, kivo::IScreenManager& screenManager,
                                 VeyraAdServiceWrapper& adService, VeyraSoundServices& soundServices,
                                 VeyraInventoryDataController& inventoryDataController,
                                 VeyraLevelDataController& levelDataController);

    engine::Task<> BindData() override;
    void Dispose() override;

protected:
    void OnViewReady() override;

    // Read at the moment OpenNextScene runs, so an override may choose the scene from the state at
    // that time.
    virtual std::string NextSceneToLoad() const { return "1.MainScene"; }
    /// The skip button is locked until a rewarded ad is ready for this placement.
    virtual std::string AdPlacement() const { return "skip_level"; }
    virtual void OnOpenHome();
    // The base attaches this to the replay button, so an override takes effect with no further
    // wiring; until then a press does nothing.
    virtual void OnClickReplay() {}
    virtual void OnClickSkip() {}
    virtual void OpenNextScene();

    // These references are not owned, so the services must outlive the presenter.
    kivo::SceneDirector& sceneDirector_;
    kivo::IScreenManager& screenManager_;
    VeyraAdServiceWrapper& adService_;
    VeyraSoundServices& soundServices_;
    VeyraInventoryDataController& inventoryDataController_;
    VeyraLevelDataController& levelDataController_;

    DESCRIBE(VeyraGameplayScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
