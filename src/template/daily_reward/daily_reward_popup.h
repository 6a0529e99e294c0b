/*
 * Declares the calendar popup, its view and the hooks that a game can use to animate a claim. The
 * presenter owns the day models and passes them to the grid in the view, while the stored states
 * stay with the controller. Around each claim it waits for the helper's two animations, one before
 * the rewards are paid and one after.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "template/daily_reward/daily_reward_pack.h"
#include "template/screens/veyra_base_presenters.h"

namespace veyra {

class VeyraAdServiceWrapper;
class VeyraDailyRewardPopupPresenter;
class VeyraLevelDataController;
struct DailyRewardConfig;
struct GameFeaturesSetting;

// Carries nothing, because the presenter reads the days from the table and the controller when it
// is bound.
struct VeyraDailyRewardPopupModel {};

class VeyraDailyRewardPopupView : public kivo::BaseView {
public:
    engine::Handle<VeyraDailyRewardPackAdapter> dailyRewardPackAdapter;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Button> btnClose;
    // Passed on to the inventory with each reward of a claim.
    std::string claimSoundKey;

    DESCRIBE(VeyraDailyRewardPopupView, (kivo::BaseView), dailyRewardPackAdapter, btnClaim, btnClose,
             claimSoundKey)
};

class IDailyRewardAnimationHelper {
public:
    virtual ~IDailyRewardAnimationHelper() = default;
    // Awaited before any state changes, so the days still look unclaimed and the payment waits
    // until the task is done.
    virtual engine::Task<> PlayPreClaimRewardAnimation(VeyraDailyRewardPopupPresenter& popup) = 0;
    // Awaited after the payment but before the grid is refreshed, so the views still show the days
    // as they were bound.
    virtual engine::Task<> PlayPostClaimRewardAnimation(VeyraDailyRewardPopupPresenter& popup) = 0;
};

/// Plays nothing around a claim. A game that wants more registers a subclass.
class DailyRewardAnimationHelper : public IDailyRewardAnimationHelper {
public:
    // An empty task counts as finished, so the claim goes straight on.
    engine::Task<> PlayPreClaimRewardAnimation(VeyraDailyRewardPopupPresenter&) override { return {}; }
    engine::Task<> PlayPostClaimRewardAnimation(VeyraDailyRewardPopupPresenter&) override { return {}; }

    // These two let a subclass reach the presenters of the days, and from a day those of its
    // rewards, without access to the popup's private members.
    static std::vector<std::shared_ptr<VeyraDailyRewardPackPresenter>> GetPackPresenters(
        const VeyraDailyRewardPopupPresenter& popup);
    static std::vector<std::shared_ptr<VeyraDailyRewardItemPresenter>> GetItemPresenters(
        const VeyraDailyRewardPackPresenter& pack);

    DESCRIBE(DailyRewardAnimationHelper, (IDailyRewardAnimationHelper))
};

/// The calendar of daily rewards. One claim takes every day that is ready; unless some day can be had early
/// for an ad, the popup then closes by itself.
class VeyraDailyRewardPopupPresenter
    : public VeyraBasePopupPresenter<VeyraDailyRewardPopupView, VeyraDailyRewardPopupModel> {
public:
    // Static, so the settings can be read without a popup instance.
    static auto Attributes() {
        return kivo::PopupInfoAttribute{
            .AddressableScreenPath = "VeyraDailyRewardPopupView", .IsEnableBlur = false, .IsOverlay = true};
    }

    VeyraDailyRewardPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                   VeyraDailyRewardController& dailyReward,
                                   const VeyraDailyRewardBlueprint& blueprint,
                                   VeyraLevelDataController& levels, VeyraAdServiceWrapper& ads,
                                   DailyRewardAnimationHelper& animationHelper,
                                   const GameFeaturesSetting& features);

    engine::Task<> BindData(std::shared_ptr<VeyraDailyRewardPopupModel> model) override;
    void Dispose() override;

protected:
    void OnViewReady() override;

private:
    void OfferDaysForAds();
    void ShowButtons(bool canClaim);
    // A ready day claims at once, a locked day on offer starts an ad, and other days ignore the
    // click.
    void OnClickPack(VeyraDailyRewardPackPresenter& presenter);
    engine::Task<> Claim();
    /// Null for a day that is scrolled out of sight.
    std::shared_ptr<VeyraDailyRewardPackPresenter> VisiblePack(int index) const;
    // The popup ends this lifetime when it is disposed, so a pending close is not left behind.
    engine::Task<> CloseAfterDelay(engine::Lifetime pending);

    VeyraDailyRewardController& dailyReward_;
    const VeyraDailyRewardBlueprint& blueprint_;
    VeyraLevelDataController& levels_;
    VeyraAdServiceWrapper& ads_;
    DailyRewardAnimationHelper& animationHelper_;
    // A reference into the feature settings, which must outlive the popup.
    const DailyRewardConfig& config_;

    // In table order, which makes a day's position its number less one. The grid is given the same
    // models.
    VeyraDailyRewardPackAdapter::ModelList listRewardModel_;
    engine::LifetimeSource autoClose_;

    DESCRIBE(VeyraDailyRewardPopupPresenter, (VeyraBasePopupPresenter))
};

}  // namespace veyra
