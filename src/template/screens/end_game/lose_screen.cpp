/*
 * Runs the plain lose screen: it connects whichever buttons the view has, plays the lose sound and
 * leads home. The skip button needs more than a listener: it is given the ad service when the view
 * is ready, the placement when data is bound, and its own `Dispose` at the end.
 */
#include "template/screens/end_game/lose_screen.h"

#include "framework/screens/screen_manager.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/sound/sound_services.h"

namespace veyra {

VeyraLoseScreenPresenter::VeyraLoseScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                                   VeyraAdServiceWrapper& adService,
                                                   VeyraSoundServices& soundServices,
                                                   kivo::IScreenManager& screenManager,
                                                   VeyraInventoryDataController& inventoryDataController)
    : VeyraBaseScreenPresenter(signalBus, logger),
      adService_(adService),
      soundServices_(soundServices),
      screenManager_(screenManager),
      inventoryDataController_(inventoryDataController) {}

engine::Task<> VeyraLoseScreenPresenter::BindData() {
    // The placement comes from a virtual method, so a subclass can change it without overriding
    // this one.
    if (View().SkipButton) View().SkipButton->BindData(AdPlacement());
    soundServices_.PlaySoundLose();
    return {};
}

void VeyraLoseScreenPresenter::Dispose() {
    VeyraBaseScreenPresenter::Dispose();
    // The presenter may be disposed of without a view, so `HasView` has to come before `View()`.
    if (HasView() && View().SkipButton) View().SkipButton->Dispose();
}

void VeyraLoseScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    const VeyraLoseScreenView& view = View();
    // A missing button is simply passed over, so a layout can leave it out.
    if (view.HomeButton) view.HomeButton->onClick.Add({this, &VeyraLoseScreenPresenter::OnClickHome});
    if (view.ReplayButton) view.ReplayButton->onClick.Add({this, &VeyraLoseScreenPresenter::OnClickReplay});
    if (view.SkipButton) {
        view.SkipButton->OnViewReady(adService_);
        // Replay and skip reach virtual methods that are empty here, so their clicks have no
        // effect of their own until a subclass overrides them.
        view.SkipButton->onClick.Add({this, &VeyraLoseScreenPresenter::OnClickSkip});
    }
}

void VeyraLoseScreenPresenter::OnClickHome() {
    screenManager_.OpenScreen<VeyraHomeSimpleScreenPresenter>();
}

}  // namespace veyra
