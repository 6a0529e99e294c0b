/*
 * Attaches the buttons of a simple menu to handlers that a subclass can override. When the view is
 * ready, the feature settings decide whether the menu opens itself or waits to be opened from
 * elsewhere.
 */
#include "template/screens/home/home_simple_screen.h"

#include "template/features/game_features_setting.h"

namespace veyra {

VeyraHomeSimpleScreenPresenter::VeyraHomeSimpleScreenPresenter(kivo::SignalBus& signalBus,
                                                               kivo::ILogService& logger,
                                                               kivo::IScreenManager& screenManager,
                                                               const GameFeaturesSetting& gameFeaturesSetting)
    : VeyraBaseScreenPresenter(signalBus, logger),
      screenManager_(screenManager),
      gameFeaturesSetting_(gameFeaturesSetting) {}

void VeyraHomeSimpleScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    // The opening is not awaited, so the listeners below are attached without waiting for it to
    // end.
    if (gameFeaturesSetting_.enableInitHomeScreenManually) OpenViewAsync();

    const VeyraHomeSimpleScreenView& view = View();
    // The play button must be set in the view, since it is used without the test that guards the
    // other two.
    view.PlayButton->onClick.Add({this, &VeyraHomeSimpleScreenPresenter::OnClickPlay});
    if (view.LevelButton)
        view.LevelButton->onClick.Add({this, &VeyraHomeSimpleScreenPresenter::OnClickLevel});
    if (view.ShopButton) view.ShopButton->onClick.Add({this, &VeyraHomeSimpleScreenPresenter::OnClickShop});
}

}  // namespace veyra
