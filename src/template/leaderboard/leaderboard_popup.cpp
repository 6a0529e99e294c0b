/*
 * Works out two ranks from the current level and the one before, builds the rows between them, and
 * animates the climb. A copy of the player's row stays still above the list while the list scrolls
 * beneath it, so the player seems to rise. BindData starts the sequence and Dispose ends it. The
 * clone handle and the climb lifetime are the state they share.
 */
#include "template/leaderboard/leaderboard_popup.h"

#include <cmath>

#include "engine/animation/transform_tweens.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "template/leaderboard/name_generator.h"
#include "template/progress/level_data_controller.h"
#include "template/sound/sound_services.h"

namespace veyra {
namespace {

using Presenter = VeyraLeaderBoardPopupPresenter;

/// The rivals in sight above the player.
constexpr int kIndexPadding = 4;
constexpr float kScaleSeconds = 1;
constexpr float kScrollSeconds = 3;
constexpr float kLingerSeconds = 2;

}  // namespace

void Presenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().CloseButton->onClick.Add({this, &Presenter::CloseView});
}

engine::Task<> Presenter::BindData() {
    // A second binding would otherwise leave the old copy on screen, since LiftRow overwrites the
    // handle.
    engine::Destroy(yourClone_);
    // The climb is not awaited, so BindData returns while the animation plays.
    Climb(climb_.Renew());
    return {};
}

void Presenter::Dispose() {
    VeyraBasePopupPresenter::Dispose();
    sounds_.StopSound(SFXLeaderboard);
    climb_.End();
    // The list's scroll is not owned by the climb's lifetime, so it has to be stopped separately.
    if (HasView()) View().Adapter->StopScrolling();
    engine::Destroy(yourClone_);
}

int Presenter::GetRankWithLevel(int level) const {
    const VeyraLeaderboardPopupView& view = View();
    // The fourth root makes early levels climb fastest. With the default fields, level 0 ranks
    // 68365, level 1 about 50227 and level 200 exactly 156.
    const float progress =
        std::pow(static_cast<float>(std::max(level, 0)) / static_cast<float>(view.MaxLevel), 0.25f);
    const float climbed = progress * static_cast<float>(view.RankRange());
    // Beyond MaxLevel the formula soon turns negative, at level 202 for instance; the floor of 5
    // leaves ranks 1 to 4 for the rivals above.
    return std::max(static_cast<int>(static_cast<float>(view.LowestRank) - climbed), kIndexPadding + 1);
}

std::string Presenter::GetBetterThanText(int rank) const {
    // Counting half as many players again keeps even the lowest rank above zero: 68365 of 102547.5
    // gives 33.33%, and rank 156 gives 99.85%.
    const double players = View().LowestRank * 1.5;
    return fmt::format("you are better than <color=#2DF2FF><size=120%>{:.2f}%</size ></color > of people",
                       (players - rank) / players * 100);
}

engine::Task<> Presenter::Climb(engine::Lifetime climb) {
    const int level = levels_.GetCurrentLevelData()->Level;
    // At level 0 this passes -1, which GetRankWithLevel treats as 0, so both ranks are equal and
    // nothing is climbed.
    const int oldRank = GetRankWithLevel(level - 1);
    const int newRank = GetRankWithLevel(level);
    const int places = oldRank - newRank;

    sounds_.PlaySound(SFXLeaderboard);
    co_await View().Adapter->InitItemAdapter(MakeRows(oldRank, newRank));
    // Puts the old rank's row fifth from the top, under the place where its copy will sit.
    View().Adapter->ScrollTo(places);
    const engine::Handle<VeyraLeaderboardItemView> you = LiftRow(places + kIndexPadding);
    View().BetterThanText->text = GetBetterThanText(oldRank);

    const auto scaleTo = [&](float scale) {
        return engine::Scale(you->GetTransform(), scale, kScaleSeconds)
            .SetEase(engine::Ease::InOutBack)
            .Unscaled()
            .OwnedBy(climb);
    };
    co_await scaleTo(1.1f);

    you->ShowRankUP();
    // Runs beside the count below for the same number of seconds, so list and numbers arrive
    // together. At position 0 the new rank's row is the fifth.
    View().Adapter->SmoothScrollTo(0, kScrollSeconds);
    const auto showClimbed = [this, you, oldRank](int climbed) {
        you->SetRankUp(climbed);
        you->SetRank(oldRank - climbed);
        View().BetterThanText->text = GetBetterThanText(oldRank - climbed);
    };
    co_await engine::TweenValue(you.GetLifetime(), 0, places, kScrollSeconds, showClimbed)
        .Unscaled()
        .OwnedBy(climb);

    co_await scaleTo(1);
    co_await engine::Delay(kLingerSeconds, engine::TimeBase::Unscaled);
    CloseView();
}

VeyraLeaderboardAdapter::ModelList Presenter::MakeRows(int oldRank, int newRank) const {
    const CountryFlags& flags = *View().CountryFlags;
    engine::Random& random = engine::GameRandom();
    VeyraLeaderboardAdapter::ModelList rows;
    // Ranks 110 and 100 give rows 96 to 113: the new rank at index 4 and the old one at 14, which
    // is places + kIndexPadding.
    for (int rank = newRank - kIndexPadding; rank < oldRank + kIndexPadding; ++rank) {
        rows.push_back(std::make_shared<VeyraLeaderboardItemModel>(VeyraLeaderboardItemModel{
            .Rank = rank,
            .CountryFlag = rank == oldRank ? flags.GetLocalDeviceFlagByDeviceLang() : flags.GetRandomFlag(),
            .Name = rank == oldRank ? "You" : GenerateName(random.Range(1, kNameStyleCount + 1), random),
            .IsYou = rank == oldRank || rank == newRank,
        }));
    }
    return rows;
}

VeyraLeaderboardItemView& Presenter::LiftRow(int index) {
    const engine::SceneObject& row = View().Adapter->GetPresenterAtIndex(index)->View().Object();
    yourClone_ = engine::Instantiate(row, {.parent = View().YourRankerParentTransform.Get()});
    engine::RectOf(*yourClone_).FillParent();
    // The copy inherits the alpha of 0 that BindData gave the player's row.
    yourClone_->RequireComponent<engine::CanvasGroup>().alpha = 1;
    return yourClone_->RequireComponent<VeyraLeaderboardItemView>();
}

}  // namespace veyra
