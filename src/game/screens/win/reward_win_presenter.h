#pragma once

#include <array>

#include "game/screens/win/reward_road.h"
#include "game/screens/win/reward_win_view.h"

namespace kivo {
class IDependencyContainer;
class IScreenManager;
}  // namespace kivo

namespace veyra {
class GameAssetUtil;
class VeyraLevelDataController;
}  // namespace veyra

namespace drivlo {

struct CacheLocalData;

/// What the win screens of both modes do. The attempt's coins are paid on the way out; an ad multiplies them
/// on top of that; and a reward level of the main mode gives coins, or a car through the unlock screen.
class RewardWinPresenter : public veyra::VeyraWinOp2ScreenPresenter {
public:
    static constexpr std::array choiceSliderMultiplierValues{2, 3, 4, 5, 4, 3, 2};

    engine::Task<> BindData() override;
    void Dispose() override;

protected:
    /// Where the two screens differ in their data.
    struct Style {
        const char* mrec;
        /// Above the screen's centre, in canvas units.
        float mrecLift;
        bool showsBanner;
        bool shufflesRewards;
        // The placements that coins are booked under.
        const char* rewardPlacement;
        const char* nextPlacement;
    };

    RewardWinPresenter(kivo::IDependencyContainer& container, Style style);

    virtual void StartNextLevel() = 0;

    kivo::IScreenManager& screenManager_;
    CacheLocalData& cache_;
    veyra::VeyraLevelDataController& levels_;

private:
    RewardWinView& Win() const { return dynamic_cast<RewardWinView&>(View()); }

    void OnClickNext() override;
    void OnX2Reward() override;
    void AfterWatchAdsX2Reward() override;
    void OnChoiceSliderValueChanged(int index);

    void ShowAds();
    void HideMREC();
    engine::Task<std::shared_ptr<engine::Sprite>> LoadIcon(std::string rewardId);
    engine::Task<> GrantWhenFull(engine::Task<> filling, LevelReward reward);
    engine::Task<> EarnCarReward(std::string carID);
    void OnCloseUnlockScreen();
    /// Pays, starts the next level, and closes once `before` has ended.
    engine::Task<> MoveOn(const char* placement, engine::Task<> before);

    Style style_;
    veyra::VeyraInventoryDataController& inventory_;
    const veyra::VeyraLevelBlueprint& levelTable_;
    const veyra::VeyraItemBlueprint& itemTable_;
    veyra::GameAssetUtil& assetUtil_;
    /// It leaves once for each opening.
    bool isLeaving_ = false;

    DESCRIBE(RewardWinPresenter, (VeyraWinOp2ScreenPresenter))
};

}  // namespace drivlo
