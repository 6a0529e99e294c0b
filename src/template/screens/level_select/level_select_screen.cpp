/*
 * Fills a grid with the levels from the data controller and scrolls it to the current one.
 * BindData waits for the grid to be set up before it asks for the item count or scrolls. The home
 * button is attached separately, when the view is ready.
 */
#include "template/screens/level_select/level_select_screen.h"

#include <algorithm>

#include "template/features/game_features_setting.h"
#include "template/progress/level_data_controller.h"
#include "template/screens/home/home_simple_screen.h"

namespace veyra {
namespace {

constexpr float kScrollSeconds = 1;

}  // namespace

VeyraLevelSelectScreenPresenter::VeyraLevelSelectScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::IScreenManager& screenManager,
    VeyraInventoryDataController& inventoryDataController, VeyraLevelDataController& levelDataController)
    : VeyraBaseScreenPresenter(signalBus, logger),
      screenManager_(screenManager),
      inventoryDataController_(inventoryDataController),
      levelDataController_(levelDataController) {}

engine::Task<> VeyraLevelSelectScreenPresenter::BindData() {
    const auto grid = View().LevelGridAdapter;
    co_await grid->InitItemAdapter(getLevelList());
    // With no items the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (grid->ItemCount() == 0) co_return;
    const int level = levelDataController_.GetCurrentLevelData()->Level;
    // The clamp keeps the target a valid index: with 10 items, a level of 10 or more scrolls to
    // index 9.
    grid->SmoothScrollTo(std::clamp(level, 0, grid->ItemCount() - 1), kScrollSeconds);
}

void VeyraLevelSelectScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    View().HomeButton->onClick.Add({this, &VeyraLevelSelectScreenPresenter::OnClickHome});
}

void VeyraLevelSelectScreenPresenter::OnClickHome() {
    screenManager_.OpenScreen<VeyraHomeSimpleScreenPresenter>();
}

std::vector<std::shared_ptr<LevelData>> VeyraLevelSelectScreenPresenter::getLevelList() {
    // The list holds shared pointers, so the grid shares the level records with their other
    // holders instead of copying them.
    return levelDataController_.GetAllLevels();
}

}  // namespace veyra
