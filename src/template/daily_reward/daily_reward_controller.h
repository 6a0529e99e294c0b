#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/rect_transform.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {

class IInternetService;
class VeyraDailyRewardController;
class VeyraInventoryDataController;
struct VeyraDailyRewardBlueprint;

/// The numbers are stored.
enum class RewardStatus { Locked, Unlocked, Claimed };
DESCRIBE_ENUM(RewardStatus, Locked, Unlocked, Claimed)

/// Dates are local time.
struct VeyraDailyRewardData final : VeyraLocalData<VeyraDailyRewardController> {
    /// One entry for each day of the current cycle.
    std::vector<veyra::RewardStatus> RewardStatus;
    /// When a day was last unlocked.
    engine::DateTime LastRewardedDate;
    engine::DateTime FirstTimeOpenedDate = engine::Time().Now();

    DESCRIBE(VeyraDailyRewardData, (VeyraLocalData), RewardStatus, LastRewardedDate, FirstTimeOpenedDate)
};

/// Runs the daily reward cycle. Days count from 1; one outside the cycle throws an OutOfRangeError.
class VeyraDailyRewardController final : public IVeyraControllerData, public engine::Owner {
public:
    using DayToView = engine::OrderedMap<int, engine::Handle<engine::RectTransform>>;

    static constexpr int TotalDayInWeek = 7;

    VeyraDailyRewardController(IInternetService& internetService, VeyraDailyRewardData& data,
                               const VeyraDailyRewardBlueprint& blueprint,
                               VeyraInventoryDataController& inventory);

    /// Unlocks one more day if 24 hours have passed since the last, however long the player was away. A new
    /// cycle starts once every day is claimed.
    engine::Task<> CheckRewardStatus();

    bool CanClaimReward() const;
    RewardStatus GetDateRewardStatus(int day) const { return StatusOf(day); }
    /// Whatever the day was before.
    void UnlockDailyReward(int day) { StatusOf(day) = RewardStatus::Unlocked; }
    /// From 0: the day before the first locked one, or the last day when none is locked.
    int GetCurrentDayIndex() const;
    engine::DateTime GetFirstTimeOpenedDate() const { return data_.FirstTimeOpenedDate; }

    /// Hands out every unlocked day's rewards; currency flies from the day's view, if it has one. A day whose
    /// rewards the tables do not know throws, and stays unclaimed.
    void ClaimAllAvailableReward(const DayToView& dayToView, const std::string& claimSoundKey = "");

private:
    RewardStatus& StatusOf(int day) const;

    IInternetService& internetService_;
    VeyraDailyRewardData& data_;
    const VeyraDailyRewardBlueprint& blueprint_;
    VeyraInventoryDataController& inventory_;

    DESCRIBE(VeyraDailyRewardController, (IVeyraControllerData))
};

}  // namespace veyra
