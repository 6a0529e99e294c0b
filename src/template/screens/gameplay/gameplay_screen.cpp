/*
 * Fills in the optional parts of a gameplay overlay and routes its buttons. OnViewReady attaches
 * the click handlers, while BindData gives the skip button its ad placement and writes the current
 * level into the label. Home opens another screen through the screen manager, whereas
 * OpenNextScene asks the scene director to load a scene by name.
 */
#include "template/screens/gameplay/gameplay_screen.h"

#include "framework/screens/scene_director.h"
#include "framework/screens/screen_manager.h"
#include "template/progress/level_data_controller.h"
#include "template/screens/home/home_tap_to_play_screen.h"

namespace veyra {

VeyraGameplayScreenPresenter::VeyraGameplayScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::SceneDirector& sceneDirector,
    kivo::IScreenManager& screenManager, VeyraAdServiceWrapper& adService, VeyraSoundServices& soundServices,
    VeyraInventoryDataController& inventoryDataController, VeyraLevelDataController& levelDataController)
    : VeyraBaseScreenPresenter(signalBus, logger),
      sceneDirector_(sceneDirector),
      screenManager_(screenManager),
      adService_(adService),
      soundServices_(soundServices),
      inventoryDataController_(inventoryDataController),
      levelDataController_(levelDataController) {}

engine::Task<> VeyraGameplayScreenPresenter::BindData() {
    const VeyraGameplayScreen& view = View();
    if (view.btnSkip) view.btnSkip->BindData(AdPlacement());
    // A current level record must exist whenever the label is set, because it is dereferenced
    // directly. A record with Level 7 shows as "Level 7".
    if (view.levelText)
        view.levelText->text = "Level " + std::to_string(levelDataController_.GetCurrentLevelData()->Level);
    return {};
}

void VeyraGameplayScreenPresenter::Dispose() {
    // The view is tested first, so that disposing a presenter without a view touches no button.
    if (HasView() && View().btnSkip) View().btnSkip->Dispose();
}

void VeyraGameplayScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    const VeyraGameplayScreen& view = View();
    // A pointer to a virtual method still calls the override, so a subclass changes OnOpenHome
    // without attaching anything itself.
    if (view.btnHome) view.btnHome->onClick.Add({this, &VeyraGameplayScreenPresenter::OnOpenHome});
    if (view.btnReplay) view.btnReplay->onClick.Add({this, &VeyraGameplayScreenPresenter::OnClickReplay});
    if (view.btnSkip) {
        view.btnSkip->OnViewReady(adService_);
        view.btnSkip->onClick.Add({this, &VeyraGameplayScreenPresenter::OnClickSkip});
    }
}

void VeyraGameplayScreenPresenter::OnOpenHome() {
    screenManager_.OpenScreen<VeyraHomeTapToPlayScreenPresenter>();
}

void VeyraGameplayScreenPresenter::OpenNextScene() {
    sceneDirector_.LoadSingleSceneAsync(NextSceneToLoad());
}

}  // namespace veyra
