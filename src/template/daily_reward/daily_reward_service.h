#pragma once

#include "engine/core/describe.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class GameQueueActionContext;
class IScreenPresenter;
class SignalBus;
struct ScreenShowSignal;
}  // namespace kivo

namespace veyra {

class INotificationService;
class VeyraDailyRewardController;
class VeyraFeatureConfig;
class VeyraGameSessionDataController;
struct DailyRewardConfig;
struct GameFeaturesSetting;

/// Queues the daily reward popup whenever a home screen shows and there is something to claim.
class VeyraDailyRewardService final : public kivo::IInitializable, public engine::Owner {
public:
    VeyraDailyRewardService(kivo::SignalBus& signalBus, VeyraDailyRewardController& dailyReward,
                            INotificationService& notifications, kivo::GameQueueActionContext& queue,
                            VeyraFeatureConfig& featureConfig, VeyraGameSessionDataController& session,
                            const GameFeaturesSetting& features);

    void Initialize() override;
    /// With `force`, even if there is nothing to claim or the feature is off. Each time schedules a reminder.
    engine::Task<> ShowDailyRewardPopupAsync(bool force);
    bool IsFirstOpenGame() const;

private:
    engine::Task<> OnScreenShow(kivo::ScreenShowSignal signal);
    bool IsTrigger(const kivo::IScreenPresenter& screen) const;
    bool IsDue();

    kivo::SignalBus& signalBus_;
    VeyraDailyRewardController& dailyReward_;
    INotificationService& notifications_;
    kivo::GameQueueActionContext& queue_;
    VeyraFeatureConfig& featureConfig_;
    VeyraGameSessionDataController& session_;
    const DailyRewardConfig& config_;
    /// Cleared for good on a first run that is not to show the popup.
    bool canShowReward_ = true;

    DESCRIBE(VeyraDailyRewardService, (kivo::IInitializable))
};

}  // namespace veyra
