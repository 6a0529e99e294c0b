/*
 * Declares a level selection screen made of a grid, a home button and a currency display. The
 * presenter takes the level list and the current level from the same data controller, then passes
 * the list to the grid adapter held by the view. Navigation home goes through a virtual handler.
 */
#pragma once

#include "framework/screens/screen_manager.h"
#include "template/currency/currency_view.h"
#include "template/screens/level_select/level_item.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class VeyraLevelSelectScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Button> HomeButton;
    engine::Handle<VeyraCurrencyView> CoinText;
    // Must be set: the presenter uses it without a test as soon as it binds.
    engine::Handle<VeyraLevelGridAdapter> LevelGridAdapter;

    DESCRIBE(VeyraLevelSelectScreenView, (BaseView), HomeButton, CoinText, LevelGridAdapter)
};

/// Every level of the table in a grid, which glides to where the player stands.
class VeyraLevelSelectScreenPresenter : public VeyraBaseScreenPresenter<VeyraLevelSelectScreenView> {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraLevelSelectScreenView"}; }

    VeyraLevelSelectScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                    kivo::IScreenManager& screenManager,
                                    VeyraInventoryDataController& inventoryDataController,
                                    VeyraLevelDataController& levelDataController);

    // Ends once the grid is filled and the scroll has been started; it does not wait for the
    // scroll to finish.
    engine::Task<> BindData() override;

protected:
    void OnViewReady() override;

    // The default leads to the simple home screen, so a game with another home screen overrides
    // this.
    virtual void OnClickHome();
    std::vector<std::shared_ptr<LevelData>> getLevelList();

    kivo::IScreenManager& screenManager_;
    VeyraInventoryDataController& inventoryDataController_;
    VeyraLevelDataController& levelDataController_;

    DESCRIBE(VeyraLevelSelectScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
