/*
 * Defines a leaderboard row as model, view and presenter, and the adapter that joins the three
 * into a list. The presenter writes the model into the view once per binding, while SetRank,
 * SetRankUp and ShowRankUP let the popup animate a copied view without touching any model.
 */
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/items/list_adapters.h"

namespace veyra {

struct VeyraLeaderboardItemModel {
    int Rank = 0;
    engine::Asset<engine::Sprite> CountryFlag;
    std::string Name;
    // The popup sets this on two rows of one list: the player's old rank and the new one.
    bool IsYou = false;
};

/// A row. Its object also needs a CanvasGroup.
class VeyraLeaderboardItemView final : public kivo::TViewComponent {
public:
    engine::Handle<engine::Text> RankText;
    engine::Handle<engine::Text> NameText;
    // Part of the badge under RankUpObject, which BindData activates for the player's rows alone.
    engine::Handle<engine::Text> RankUpText;
    engine::Handle<engine::Image> FlagImage;
    engine::Handle<engine::Image> BackGround;
    engine::Handle<engine::SceneObject> RankUpObject;
    engine::Asset<engine::Sprite> OtherSpriteBg;
    engine::Asset<engine::Sprite> YourSpriteBg;

    void SetRank(int rank) { RankText->text = "#" + std::to_string(rank); }
    // Takes the number of places climbed so far, not a rank.
    void SetRankUp(int places) { RankUpText->text = std::to_string(places); }
    // Needs the zero scale that BindData leaves on the badge; from any other scale the growth
    // would be partial.
    void ShowRankUP();

    DESCRIBE(VeyraLeaderboardItemView, (kivo::TViewComponent), RankText, NameText, RankUpText, FlagImage,
             BackGround, RankUpObject, OtherSpriteBg, YourSpriteBg)
};

/// The player's own rows are invisible: they hold a gap open for the copy that floats over the list.
class VeyraLeaderboardItemPresenter final
    : public kivo::BaseUIItemPresenter<VeyraLeaderboardItemView, VeyraLeaderboardItemModel> {
public:
    explicit VeyraLeaderboardItemPresenter(kivo::IGameAssets& gameAssets) : BaseUIItemPresenter(gameAssets) {}

    void BindData(std::shared_ptr<VeyraLeaderboardItemModel> row) override;

    DESCRIBE(VeyraLeaderboardItemPresenter, (BaseUIItemPresenter))
};

class VeyraLeaderboardAdapter final
    : public kivo::BasicListAdapter<VeyraLeaderboardItemModel, VeyraLeaderboardItemView,
                                    VeyraLeaderboardItemPresenter> {
    DESCRIBE(VeyraLeaderboardAdapter, (BasicListAdapter))
};

}  // namespace veyra
