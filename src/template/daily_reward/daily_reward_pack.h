/*
 * Defines the model, view, helper, presenter and grid adapter for one day of the calendar. Each
 * day's view contains a list adapter of its own for the rewards, so binding a day also binds its
 * items. The popup makes the models, keeps them and changes their state after a claim, while the
 * helper asks the controller which day is today.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "template/daily_reward/daily_reward_item.h"

namespace veyra {

// Needed before its definition, because the model's click callback takes the presenter.
class VeyraDailyRewardPackPresenter;

/// One day of the calendar.
struct VeyraDailyRewardPackModel {
    // Borrowed from the reward table. It must not be null when the day is bound.
    const VeyraDailyRewardRecord* DailyRewardRecord = nullptr;
    // A copy of the controller's state. Changing it does not change the stored calendar, so
    // whoever unlocks or claims a day has to update both.
    veyra::RewardStatus RewardStatus = veyra::RewardStatus::Locked;
    /// While it is locked, an ad gets it early.
    bool IsGetWithAds = false;
    // Receives the presenter that was clicked, through which the handler finds the day's model.
    engine::Callback<VeyraDailyRewardPackPresenter&> OnClick;
};

class VeyraDailyRewardPackView final : public kivo::TViewComponent {
public:
    engine::Handle<VeyraDailyRewardItemAdapter> dailyRewardItemAdapter;
    engine::Handle<engine::Text> txtDayLabel;
    engine::Handle<engine::SceneObject> objClaimed;
    engine::Handle<engine::SceneObject> objClaimedCheckIcon;
    // The next four are optional.
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::SceneObject> objClaimByAds;
    engine::Handle<engine::Image> imgBackground;
    engine::Handle<engine::Image> packImg;
    // The two backgrounds are read only if imgBackground is set.
    engine::Asset<engine::Sprite> sprBgNormal;
    engine::Asset<engine::Sprite> sprBgCurrentDay;
    // Turns the cover on for this template. While it is false coverImg is not touched and may be
    // left out.
    bool coverPackWhenAllItemsHidden = false;
    engine::Handle<engine::Image> coverImg;

    // Set anew on each bind; the button's single listener calls whatever is here at the time of
    // the click.
    engine::Callback<> OnClickClaimButton;
    /// Renewed for each day that the view shows.
    engine::LifetimeSource binding;

private:
    void OnCreate() override;

    DESCRIBE(VeyraDailyRewardPackView, (kivo::TViewComponent), dailyRewardItemAdapter, txtDayLabel,
             objClaimed, objClaimedCheckIcon, btnClaim, objClaimByAds, imgBackground, packImg, sprBgNormal,
             sprBgCurrentDay, coverPackWhenAllItemsHidden, coverImg)
};

/// Shows a day in its view. A game replaces it by registering a subclass.
class VeyraDailyRewardPackViewHelper {
public:
    static constexpr const char* TodayLabel = "TODAY";
    // The trailing space separates the word from the number, as in "DAY 3".
    static constexpr const char* PrefixLabel = "DAY ";

    VeyraDailyRewardPackViewHelper(VeyraDailyRewardController& dailyReward, kivo::LoadImageHelper& images)
        : dailyReward_(dailyReward), images_(images) {}
    virtual ~VeyraDailyRewardPackViewHelper() = default;

    virtual void BindDataItem(const VeyraDailyRewardPackModel& model, VeyraDailyRewardPackView& view,
                              VeyraDailyRewardPackPresenter& presenter);
    // Called when the presenter is disposed; a subclass can release here what it set up in
    // BindDataItem.
    virtual void DisposeItem([[maybe_unused]] VeyraDailyRewardPackPresenter& presenter) {}
    /// Pops the check mark in.
    virtual void OnClaimReward(VeyraDailyRewardPackPresenter& presenter);

protected:
    VeyraDailyRewardController& dailyReward_;
    kivo::LoadImageHelper& images_;

    DESCRIBE(VeyraDailyRewardPackViewHelper, ())
};

/// A day shows either its one picture or, without one, the list of its rewards.
class VeyraDailyRewardPackPresenter final
    : public kivo::BaseUIItemPresenter<VeyraDailyRewardPackView, VeyraDailyRewardPackModel> {
public:
    VeyraDailyRewardPackPresenter(kivo::IGameAssets& gameAssets,
                                  std::shared_ptr<VeyraDailyRewardPackViewHelper> viewHelper)
        : BaseUIItemPresenter(gameAssets), viewHelper_(std::move(viewHelper)) {}

    void BindData(std::shared_ptr<VeyraDailyRewardPackModel> model) override;
    void Dispose() override { viewHelper_->DisposeItem(*this); }
    // Plays the effect only. The state and the rewards are handled by the popup and the
    // controller.
    void ClaimReward() { viewHelper_->OnClaimReward(*this); }

    // Shared with the popup's list, so a state that the popup changes is seen here without a new
    // bind.
    std::shared_ptr<VeyraDailyRewardPackModel> Model;

private:
    std::shared_ptr<VeyraDailyRewardPackViewHelper> viewHelper_;

    DESCRIBE(VeyraDailyRewardPackPresenter, (BaseUIItemPresenter))
};

// A grid rather than a list, since the days form a calendar; the behaviour comes from the base.
class VeyraDailyRewardPackAdapter final
    : public kivo::BasicGridAdapter<VeyraDailyRewardPackModel, VeyraDailyRewardPackView,
                                    VeyraDailyRewardPackPresenter> {
    DESCRIBE(VeyraDailyRewardPackAdapter, (BasicGridAdapter))
};

}  // namespace veyra
