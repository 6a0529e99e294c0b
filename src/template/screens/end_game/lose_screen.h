/*
 * Declares a lose screen whose layout may leave out any part, and a presenter that a game extends
 * through virtual click methods. Only going home has a ready-made action. The presenter connects
 * the buttons itself, so a subclass overrides the action and adds no listener.
 */
#pragma once

#include <string>

#include "template/currency/currency_view.h"
#include "template/screens/veyra_base_presenters.h"
#include "template/widgets/ads_button.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {

class VeyraSoundServices;

/// Every part is optional.
class VeyraLoseScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> HomeButton;
    engine::Handle<engine::Button> ReplayButton;
    // Not a plain button: the presenter also passes on to it the ad service, the placement and the
    // disposal.
    engine::Handle<VeyraAdsButton> SkipButton;
    engine::Handle<VeyraCurrencyView> CurrencyView;

    DESCRIBE(VeyraLoseScreenView, (BaseView), HomeButton, ReplayButton, SkipButton, CurrencyView)
};

/// The plain lose screen. Replaying and skipping are the game's to fill in.
class VeyraLoseScreenPresenter : public VeyraBaseScreenPresenter<VeyraLoseScreenView> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraLoseScreenView"}; }

    VeyraLoseScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                             VeyraAdServiceWrapper& adService, VeyraSoundServices& soundServices,
                             kivo::IScreenManager& screenManager,
                             VeyraInventoryDataController& inventoryDataController);

    engine::Task<> BindData() override;
    // An override must call this one, or the skip button is not disposed of with the screen.
    void Dispose() override;

protected:
    void OnViewReady() override;

    // Read each time data is bound, and handed to the skip button as it is at that moment.
    virtual std::string AdPlacement() const { return "replay"; }
    virtual void OnClickHome();
    virtual void OnClickReplay() {}
    virtual void OnClickSkip() {}

    // These are references that the presenter does not own; they must outlive it. They are
    // protected so that a subclass's click methods can use them.
    VeyraAdServiceWrapper& adService_;
    VeyraSoundServices& soundServices_;
    kivo::IScreenManager& screenManager_;
    VeyraInventoryDataController& inventoryDataController_;

    DESCRIBE(VeyraLoseScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
