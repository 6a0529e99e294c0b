/*
 * Draws a level cell from its record and the player's current level, and handles a press on it.
 * The presenter passes the record to the view's virtual InitView, so a view with stars adds its
 * own drawing after the common part.
 */
#include "template/screens/level_select/level_item.h"

#include "template/progress/level_data_controller.h"

namespace veyra {
namespace {

constexpr int kMostStars = 3;

}  // namespace

void VeyraLevelItemView::InitView(const LevelData& data, VeyraLevelDataController& controller) {
    LevelText->text = std::to_string(data.Level);
    // Being the current level outranks the status: a current level marked Passed still gets
    // NowSprite.
    BackgroundImage->sprite =
        data.Level == controller.CurrentLevel() ? NowSprite : GetStatusBackground(data.LevelStatus);
    // This looks at the status alone, so a locked level stays unclickable even when it is the
    // current one.
    LevelButton->interactable = data.LevelStatus != LevelData::Status::Locked;
}

const engine::Asset<engine::Sprite>& VeyraLevelItemView::GetStatusBackground(
    LevelData::Status levelStatus) const {
    switch (levelStatus) {
        case LevelData::Status::Locked: return LockedSprite;
        case LevelData::Status::Passed: return PassedSprite;
        case LevelData::Status::Skipped: return SkippedSprite;
        case LevelData::Status::Unlocked: return NowSprite;
    }
    // Reached for a value outside the four cases, such as a bad number cast to the enum.
    throw engine::OutOfRangeError("levelStatus {} is out of range", static_cast<int>(levelStatus));
}

void VeyraLevelItemWithStarView::InitView(const LevelData& data, VeyraLevelDataController& controller) {
    VeyraLevelItemView::InitView(data, controller);
    // With three objects and a StarCount of 2, indices 0 and 1 are switched on and 2 is switched
    // off. Switching off matters when the cell showed more stars before.
    for (int i = 0; i < std::ssize(StarList); ++i) StarList[i]->SetActive(i < data.StarCount);
    LevelText->align = {.y = data.StarCount > 0 ? 1 : 0.5f};
}

void VeyraLevelItemPresenter::BindData(std::shared_ptr<LevelData> param) {
    View().InitView(*param, controller_);
    // Binding can happen again on the same button, and without this a press would run OnClick once
    // per binding.
    View().LevelButton->onClick.Clear();
    View().LevelButton->onClick.Add({this, &VeyraLevelItemPresenter::OnClick});
}

void VeyraLevelItemPresenter::OnClick() {
    // The upper bound is exclusive, hence the plus one: Range(1, 4) gives 1, 2 or 3.
    controller_.PassCurrentLevel(VeyraLevelDataController::ClassicMode,
                                 engine::GameRandom().Range(1, kMostStars + 1));
}

}  // namespace veyra
