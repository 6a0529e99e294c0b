/*
 * Fills a list row from its model and later pops up the rank badge on the player's row. BindData
 * sets both states of each element, so a view can be bound again to another model.
 */
#include "template/leaderboard/leaderboard_item.h"

#include "engine/animation/transform_tweens.h"
#include "engine/ui/canvas.h"

namespace veyra {

void VeyraLeaderboardItemView::ShowRankUP() {
    engine::Scale(RankUpObject->GetTransform(), 1, 0.3f).SetEase(engine::Ease::OutBack).Unscaled();
}

void VeyraLeaderboardItemPresenter::BindData(std::shared_ptr<VeyraLeaderboardItemModel> row) {
    VeyraLeaderboardItemView& view = View();
    view.SetRank(row->Rank);
    view.NameText->text = row->Name;
    view.NameText->size = row->IsYou ? 50 : 30;
    view.FlagImage->sprite = row->CountryFlag;
    view.FlagImage->Object().SetActive(!row->IsYou);
    view.RankUpObject->SetActive(row->IsYou);
    // ShowRankUP animates from this zero scale up to 1.
    view.RankUpObject->GetTransform().SetLocalScale(engine::Vec3(0));
    view.BackGround->sprite = row->IsYou ? view.YourSpriteBg : view.OtherSpriteBg;
    view.RequireComponent<engine::CanvasGroup>().alpha = row->IsYou ? 0 : 1;
}

}  // namespace veyra
