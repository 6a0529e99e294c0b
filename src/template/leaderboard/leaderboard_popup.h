#pragma once

#include <string>

#include "engine/ui/button.h"
#include "template/flags/country_flags.h"
#include "template/leaderboard/leaderboard_item.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class VeyraLevelDataController;
class VeyraSoundServices;

class VeyraLeaderboardPopupView final : public kivo::BaseView {
public:
    engine::Handle<VeyraLeaderboardAdapter> Adapter;
    engine::Handle<engine::Button> CloseButton;
    /// Over the list's fifth row; the player's row fills it.
    engine::Handle<engine::Transform> YourRankerParentTransform;
    engine::Handle<veyra::CountryFlags> CountryFlags;
    engine::Handle<engine::Text> BetterThanText;
    /// The ranks at `MaxLevel` and at level 0.
    int HighestRank = 156;
    int LowestRank = 68365;
    int MaxLevel = 200;

    int RankRange() const { return LowestRank - HighestRank; }

    DESCRIBE(VeyraLeaderboardPopupView, (kivo::BaseView), Adapter, CloseButton, YourRankerParentTransform,
             CountryFlags, BetterThanText, HighestRank, LowestRank, MaxLevel)
};

/// Plays the player's climb, among made-up rivals, from the last level's rank to this one's, and then closes.
/// Nothing is fetched or stored.
class VeyraLeaderBoardPopupPresenter final : public VeyraBasePopupPresenter<VeyraLeaderboardPopupView> {
public:
    static constexpr const char* SFXLeaderboard = "sfx_leaderboard";

    static auto Attributes() {
        return kivo::PopupInfoAttribute{.AddressableScreenPath = "VeyraLeaderboardPopupView",
                                        .IsEnableBlur = false};
    }

    VeyraLeaderBoardPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                   VeyraLevelDataController& levels, VeyraSoundServices& sounds)
        : VeyraBasePopupPresenter(signalBus, logger), levels_(levels), sounds_(sounds) {}

    engine::Task<> BindData() override;
    void Dispose() override;

    /// Never so good that the rivals above it would run out of ranks.
    int GetRankWithLevel(int level) const;
    std::string GetBetterThanText(int rank) const;

private:
    void OnViewReady() override;
    engine::Task<> Climb(engine::Lifetime climb);
    VeyraLeaderboardAdapter::ModelList MakeRows(int oldRank, int newRank) const;
    VeyraLeaderboardItemView& LiftRow(int index);

    VeyraLevelDataController& levels_;
    VeyraSoundServices& sounds_;
    engine::Handle<engine::SceneObject> yourClone_;
    engine::LifetimeSource climb_;

    DESCRIBE(VeyraLeaderBoardPopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
