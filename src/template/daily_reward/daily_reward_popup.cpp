/*
 * Shows the reward calendar and carries out claims. Binding turns each table row into a day model,
 * marks the days that an ad can open early and fills the grid. A claim, from the button, a ready
 * day or a finished ad, marks the models, has the controller pay, and then refreshes the grid and
 * plays the check marks. The models mirror the controller's states, so both have to change
 * together.
 */
#include "template/daily_reward/daily_reward_popup.h"

#include "engine/core/console.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/features/game_features_setting.h"
#include "template/progress/level_data_controller.h"

namespace veyra {
namespace {

using Presenter = VeyraDailyRewardPopupPresenter;
using Strategy = PreReceiveDailyRewardStrategy;

constexpr double kAutoCloseSeconds = 1.5;

}  // namespace

std::vector<std::shared_ptr<VeyraDailyRewardPackPresenter>> DailyRewardAnimationHelper::GetPackPresenters(
    const Presenter& popup) {
    return popup.View().dailyRewardPackAdapter->GetPresenters();
}

std::vector<std::shared_ptr<VeyraDailyRewardItemPresenter>> DailyRewardAnimationHelper::GetItemPresenters(
    const VeyraDailyRewardPackPresenter& pack) {
    return pack.View().dailyRewardItemAdapter->GetPresenters();
}

Presenter::VeyraDailyRewardPopupPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                                          VeyraDailyRewardController& dailyReward,
                                          const VeyraDailyRewardBlueprint& blueprint,
                                          VeyraLevelDataController& levels, VeyraAdServiceWrapper& ads,
                                          DailyRewardAnimationHelper& animationHelper,
                                          const GameFeaturesSetting& features)
    : VeyraBasePopupPresenter(signalBus, logger),
      dailyReward_(dailyReward),
      blueprint_(blueprint),
      levels_(levels),
      ads_(ads),
      animationHelper_(animationHelper),
      config_(features.dailyRewardConfig) {}

void Presenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    levels_.UnlockFeature(UnlockType::DailyReward);
    View().btnClaim->onClick.Add({this, &Presenter::Claim});
    // Hiding the button once closing has begun keeps a second press from closing again.
    const auto close = [this] {
        CloseView();
        View().btnClose->Object().SetActive(false);
    };
    View().btnClose->onClick.Add({this, close});
}

engine::Task<> Presenter::BindData(std::shared_ptr<VeyraDailyRewardPopupModel>) {
    // Binding again starts from an empty list, so days are not added twice.
    listRewardModel_.clear();
    for (const auto& [day, record] : blueprint_) {
        listRewardModel_.push_back(std::make_shared<VeyraDailyRewardPackModel>(VeyraDailyRewardPackModel{
            .DailyRewardRecord = &record,
            .RewardStatus = dailyReward_.GetDateRewardStatus(day),
            .OnClick = {this, &Presenter::OnClickPack},
        }));
    }
    // The offers must be in the models before the grid receives them, as binding a day reads the
    // flag.
    OfferDaysForAds();
    View().dailyRewardPackAdapter->InitItemAdapter(listRewardModel_);
    ShowButtons(dailyReward_.CanClaimReward());
    return {};
}

void Presenter::Dispose() {
    VeyraBasePopupPresenter::Dispose();
    autoClose_.End();
}

// Runs when the popup is bound and again after each claim, because a claim can change which day is
// the first locked one.
void Presenter::OfferDaysForAds() {
    // Only the vector is copied. Its pointers still lead to the popup's own models, so erasing
    // here leaves the calendar intact while setting a flag reaches it.
    auto locked = listRewardModel_;
    std::erase_if(locked, [](const auto& pack) { return pack->RewardStatus != RewardStatus::Locked; });
    switch (config_.preReceiveDailyRewardStrategy) {
        case Strategy::None: return;
        case Strategy::NextDay:
            // With day 1 claimed, day 2 unlocked and days 3 and 4 locked, day 3 is offered.
            if (!locked.empty()) locked.front()->IsGetWithAds = true;
            return;
        case Strategy::Custom:
            for (const auto& pack : locked) {
                const int day = pack->DailyRewardRecord->Day;
                // A day that the config does not list keeps the flag it has, which is false for a
                // new model.
                if (config_.preReceiveConfig.contains(day))
                    pack->IsGetWithAds = config_.preReceiveConfig.at(day);
            }
            return;
    }
    // Reached only by a value outside the enum, since each case above returns.
    throw engine::OutOfRangeError("preReceiveDailyRewardStrategy");
}

// Exactly one of the two buttons is visible after this call.
void Presenter::ShowButtons(bool canClaim) {
    View().btnClaim->Object().SetActive(canClaim);
    View().btnClose->Object().SetActive(!canClaim);
}

void Presenter::OnClickPack(VeyraDailyRewardPackPresenter& presenter) {
    const auto pack = presenter.Model;
    if (pack->RewardStatus == RewardStatus::Unlocked) {
        Claim();
    } else if (pack->RewardStatus == RewardStatus::Locked && pack->IsGetWithAds) {
        // The day is captured by value: by the time the callback runs, the presenter may show
        // another day.
        const auto claimEarly = [this, day = pack->DailyRewardRecord->Day] {
            dailyReward_.UnlockDailyReward(day);
            // The controller's state decides what is paid, and the model's state what Claim marks.
            // The position relies on the table listing its days as 1, 2, 3 without gaps.
            listRewardModel_.at(day - 1)->RewardStatus = RewardStatus::Unlocked;
            Claim();
        };
        ads_.ShowRewardedAd(config_.dailyRewardAdPlacementId, {this, claimEarly});
    }
}

engine::Task<> Presenter::Claim() {
    // Swaps the buttons before the first wait, so the claim button cannot be pressed again during
    // the animation.
    ShowButtons(false);
    co_await animationHelper_.PlayPreClaimRewardAnimation(*this);

    VeyraDailyRewardController::DayToView dayToView;
    std::vector<std::shared_ptr<VeyraDailyRewardPackPresenter>> claimedInSight;
    for (int index = 0; index < std::ssize(listRewardModel_); ++index) {
        VeyraDailyRewardPackModel& pack = *listRewardModel_[index];
        if (pack.RewardStatus != RewardStatus::Unlocked) continue;
        pack.RewardStatus = RewardStatus::Claimed;
        // The check mark and the flying currency need a view, so a day out of sight is claimed
        // without them.
        if (const auto presenter = VisiblePack(index)) {
            dayToView[pack.DailyRewardRecord->Day] = engine::RectOf(presenter->View());
            claimedInSight.push_back(presenter);
        }
    }
    // The popup has to go on even if a day names a reward that the tables lack.
    engine::LogFailureOf([&] { dailyReward_.ClaimAllAvailableReward(dayToView, View().claimSoundKey); });
    co_await animationHelper_.PlayPostClaimRewardAnimation(*this);

    OfferDaysForAds();
    // The refresh comes first: binding switches the check marks on, and ClaimReward then scales
    // them in from zero.
    View().dailyRewardPackAdapter->Refresh();
    for (const auto& presenter : claimedInSight) presenter->ClaimReward();
    // This goes by the strategy, not by what is on offer. With NextDay and no locked day left, the
    // popup still waits for the close button.
    if (config_.preReceiveDailyRewardStrategy == Strategy::None) CloseAfterDelay(autoClose_.Renew());
}

std::shared_ptr<VeyraDailyRewardPackPresenter> Presenter::VisiblePack(int index) const {
    const VeyraDailyRewardPackAdapter& grid = *View().dailyRewardPackAdapter;
    // The holder is tested first, so a presenter is requested only for a day that has a view.
    return grid.HolderAt(index) ? grid.GetPresenterAtIndex(index) : nullptr;
}

engine::Task<> Presenter::CloseAfterDelay(engine::Lifetime) {
    // Unscaled time lets the popup close even if the game's time is stopped.
    co_await engine::Delay(kAutoCloseSeconds, engine::TimeBase::Unscaled);
    CloseView();
}

}  // namespace veyra
