/*
 * Moves the days of a stored calendar from locked to unlocked to claimed. The daily check unlocks
 * the first locked day, and the claim walks the list and pays each unlocked day into the
 * inventory. Both change a state through StatusOf, which maps day numbers from 1 to list positions
 * from 0.
 */
#include "template/daily_reward/daily_reward_controller.h"

#include <algorithm>

#include "template/device/internet_service.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/tables/daily_reward_blueprint.h"

namespace veyra {

VeyraDailyRewardController::VeyraDailyRewardController(IInternetService& internetService,
                                                       VeyraDailyRewardData& data,
                                                       const VeyraDailyRewardBlueprint& blueprint,
                                                       VeyraInventoryDataController& inventory)
    : internetService_(internetService), data_(data), blueprint_(blueprint), inventory_(inventory) {}

// The check never waits, so two of them cannot overlap and it needs no lock.
engine::Task<> VeyraDailyRewardController::CheckRewardStatus() {
    const engine::DateTime now = engine::Time().Now();
    if (!internetService_.IsDifferentDay(data_.LastRewardedDate, now)) co_return;

    // The index is one before the first locked day, so adding 2 gives that day's number: Claimed,
    // Unlocked, Locked has index 1, so day 3 is next. An empty list gives -1 and day 1, which is
    // past its end and starts a cycle.
    int day = GetCurrentDayIndex() + 2;
    if (day > std::ssize(data_.RewardStatus)) {
        // The reset would wipe an unclaimed day, so it waits. The date is left alone, and the next
        // check tries again.
        if (CanClaimReward()) co_return;
        data_.RewardStatus.assign(blueprint_.size(), RewardStatus::Locked);
        day = 1;
    }
    UnlockDailyReward(day);
    data_.LastRewardedDate = now;
}

bool VeyraDailyRewardController::CanClaimReward() const {
    return std::ranges::count(data_.RewardStatus, RewardStatus::Unlocked) > 0;
}

int VeyraDailyRewardController::GetCurrentDayIndex() const {
    const auto& days = data_.RewardStatus;
    return static_cast<int>(std::ranges::find(days, RewardStatus::Locked) - days.begin()) - 1;
}

void VeyraDailyRewardController::ClaimAllAvailableReward(const DayToView& dayToView,
                                                         const std::string& claimSoundKey) {
    for (int day = 1; day <= std::ssize(data_.RewardStatus); ++day) {
        if (StatusOf(day) != RewardStatus::Unlocked) continue;
        const auto& rewards = blueprint_[day].Reward;
        // All ids are checked before the day is marked or paid, so a day is never half paid. Days
        // before it stay claimed.
        for (const auto& [id, reward] : rewards) {
            if (!inventory_.IsKnownReward(id))
                throw engine::NotFoundError("Day {} has the unknown reward {}", day, id);
        }

        StatusOf(day) = RewardStatus::Claimed;
        const auto view = dayToView.contains(day) ? dayToView.at(day) : nullptr;
        for (const auto& [id, reward] : rewards) {
            inventory_.AddGenericReward(id, reward.RewardValue, "daily_reward", view, claimSoundKey);
        }
    }
}

// Growing the list can move its entries, so don't keep the returned reference across another call.
// With 7 stored days and a table of 10, day 8 adds days 8 to 10.
RewardStatus& VeyraDailyRewardController::StatusOf(int day) const {
    // The table may have grown since the cycle began; its new days are locked.
    if (day > std::ssize(data_.RewardStatus) && day <= std::ssize(blueprint_)) {
        data_.RewardStatus.resize(blueprint_.size(), RewardStatus::Locked);
    }
    if (day < 1 || day > std::ssize(data_.RewardStatus)) {
        throw engine::OutOfRangeError("The daily reward cycle has no day {}", day);
    }
    return data_.RewardStatus[day - 1];
}

}  // namespace veyra
