/*
 * Decides when the calendar popup appears. Each shown screen is tested as a trigger; a match first
 * brings the reward states up to date and then, if the feature is on and a reward is waiting,
 * queues the popup. A caller can also force the popup, which skips the test for a waiting reward.
 */
#include "template/daily_reward/daily_reward_service.h"

#include "framework/screens/queue/game_queue_action_context.h"
#include "framework/screens/screen_signals.h"
#include "template/daily_reward/daily_reward_popup.h"
#include "template/features/feature_config.h"
#include "template/features/game_features_setting.h"
#include "template/notifications/notification_service.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/screens/home/home_tap_to_play_screen.h"
#include "template/session/game_session_data_controller.h"

namespace veyra {

VeyraDailyRewardService::VeyraDailyRewardService(
    kivo::SignalBus& signalBus, VeyraDailyRewardController& dailyReward, INotificationService& notifications,
    kivo::GameQueueActionContext& queue, VeyraFeatureConfig& featureConfig,
    VeyraGameSessionDataController& session, const GameFeaturesSetting& features)
    : signalBus_(signalBus),
      dailyReward_(dailyReward),
      notifications_(notifications),
      queue_(queue),
      featureConfig_(featureConfig),
      session_(session),
      config_(features.dailyRewardConfig) {}

// Until this runs, no screen leads to a check or a popup.
void VeyraDailyRewardService::Initialize() {
    signalBus_.Subscribe<kivo::ScreenShowSignal>({this, &VeyraDailyRewardService::OnScreenShow});
}

engine::Task<> VeyraDailyRewardService::ShowDailyRewardPopupAsync(bool force) {
    if (!force && !IsDue()) co_return;
    // Reached only when the popup is about to be queued, so a visit with nothing to claim leaves
    // the notification alone.
    notifications_.SetupCustomNotification(config_.notificationId);
    queue_.AddScreenToQueueAction<VeyraDailyRewardPopupPresenter>(
        std::make_shared<VeyraDailyRewardPopupModel>());
}

bool VeyraDailyRewardService::IsFirstOpenGame() const {
    return session_.OpenTime() == 1;
}

engine::Task<> VeyraDailyRewardService::OnScreenShow(kivo::ScreenShowSignal signal) {
    if (!IsTrigger(*signal.ScreenPresenter)) co_return;
    // The check has to finish first, or a day that becomes ready now would be missed by the test
    // for a waiting reward. It also runs with the feature off, so days go on unlocking.
    co_await dailyReward_.CheckRewardStatus();
    if (featureConfig_.IsDailyRewardEnable) co_await ShowDailyRewardPopupAsync(false);
}

bool VeyraDailyRewardService::IsTrigger(const kivo::IScreenPresenter& screen) const {
    // The custom list replaces the two home screens rather than adding to them, and an empty list
    // means that no screen triggers.
    if (config_.isCustomScreenTrigger)
        return std::ranges::count(config_.screenTriggerIds, screen.ClassName()) > 0;
    // The casts also accept subclasses of the home screens, whereas the custom list compares the
    // class name alone.
    return dynamic_cast<const VeyraHomeSimpleScreenPresenter*>(&screen) ||
           dynamic_cast<const VeyraHomeTapToPlayScreenPresenter*>(&screen);
}

bool VeyraDailyRewardService::IsDue() {
    if (!canShowReward_) return false;
    if (!config_.showOnFirstOpen && IsFirstOpenGame()) {
        // Not just this visit is skipped: the flag stays false, so later screens in the first
        // session don't bring up the popup either. A forced call still does.
        canShowReward_ = false;
        return false;
    }
    return dailyReward_.CanClaimReward();
}

}  // namespace veyra
