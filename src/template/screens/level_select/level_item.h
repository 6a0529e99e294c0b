/*
 * Declares the parts of a level grid: a cell view, a variant with stars, the presenter that binds
 * a record to a cell, and the adapter that ties these types together. The grid hands the presenter
 * a shared level record, and the presenter hands it to the view along with the level controller.
 * Appearance belongs in the views and the reaction to a press in the presenter.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/items/list_adapters.h"
#include "template/progress/level_data.h"

namespace veyra {

class VeyraLevelDataController;

/// One cell of the level grid.
class VeyraLevelItemView : public kivo::TViewComponent {
public:
    engine::Handle<engine::Text> LevelText;
    engine::Handle<engine::Image> BackgroundImage;
    engine::Handle<engine::Button> LevelButton;
    // The sprites are set per view, so cell designs can differ without a change to the code that
    // picks among them.
    engine::Asset<engine::Sprite> LockedSprite;
    /// For the current level, and for one that is unlocked but not yet played.
    engine::Asset<engine::Sprite> NowSprite;
    engine::Asset<engine::Sprite> PassedSprite;
    engine::Asset<engine::Sprite> SkippedSprite;

    virtual void InitView(const LevelData& data, VeyraLevelDataController& controller);
    // Returns a reference to one of this view's own sprites, so it must not be kept longer than
    // the view. It knows nothing of the current level, which InitView checks first.
    const engine::Asset<engine::Sprite>& GetStatusBackground(LevelData::Status levelStatus) const;

    DESCRIBE(VeyraLevelItemView, (TViewComponent), LevelText, BackgroundImage, LevelButton, LockedSprite,
             NowSprite, PassedSprite, SkippedSprite)
};

class VeyraLevelItemWithStarView final : public VeyraLevelItemView {
public:
    // Filled from the first index up, so the order here is the order in which stars light up. Its
    // length sets how many can be shown.
    std::vector<engine::Handle<engine::SceneObject>> StarList;

    void InitView(const LevelData& data, VeyraLevelDataController& controller) override;

    DESCRIBE(VeyraLevelItemWithStarView, (VeyraLevelItemView), StarList)
};

class VeyraLevelItemPresenter : public kivo::BaseUIItemPresenter<VeyraLevelItemView, LevelData> {
public:
    VeyraLevelItemPresenter(kivo::IGameAssets& gameAssets, VeyraLevelDataController& controller)
        : BaseUIItemPresenter(gameAssets), controller_(controller) {}

    // May be called repeatedly as cells are bound to other records. The record must not be null.
    void BindData(std::shared_ptr<LevelData> param) override;

private:
    /// Passes the current level with one to three stars, whichever cell was pressed.
    void OnClick();

    VeyraLevelDataController& controller_;

    DESCRIBE(VeyraLevelItemPresenter, (BaseUIItemPresenter))
};

// The presenter named here works with the base view type, so cells with stars need no adapter of
// their own.
class VeyraLevelGridAdapter final
    : public kivo::BasicGridAdapter<LevelData, VeyraLevelItemView, VeyraLevelItemPresenter> {
    DESCRIBE(VeyraLevelGridAdapter, (BasicGridAdapter))
};

}  // namespace veyra
