/*
 * Keeps the player's car park progress: the status, wins and losses of each level, and which level
 * is current. Passing, losing and skipping update that record, make the matching call on the main
 * mode's controller and fire a signal with the level just played. Passing and skipping end in
 * SelectLevel, which stores the next level and saves. The reward queries look levels up in the
 * challenge table.
 */
#include "game/car_park/progress/car_park_level_data_controller.h"

#include <algorithm>

#include "framework/signals/signal_bus.h"
#include "framework/user_data/handle_user_data_services.h"
#include "game/app/game_signals.h"
#include "game/challenge/challenge_data.h"
#include "template/progress/level_data_controller.h"
#include "template/progress/level_queries.h"

namespace drivlo {

using LevelStatus = veyra::LevelData::Status;

VeyraCarParkLevelDataController::VeyraCarParkLevelDataController(
    const ChallengeBlueprint& challenges, veyra::VeyraLevelDataController& classicLevels,
    VeyraCarParkLevelData& data, veyra::VeyraInventoryDataController& inventory, kivo::SignalBus& signalBus,
    kivo::IHandleUserDataServices& handleUserDataServices)
    : challenges_(challenges),
      classicLevels_(classicLevels),
      data_(data),
      inventory_(inventory),
      signalBus_(signalBus),
      handleUserDataServices_(handleUserDataServices) {}

VeyraCarParkLevelDataController::Level VeyraCarParkLevelDataController::GetLevelData(int level) {
    return veyra::EntryOf(data_.LevelToLevelData, level);
}

std::vector<VeyraCarParkLevelDataController::Level> VeyraCarParkLevelDataController::GetAllLevels() {
    std::vector<Level> levels;
    // Going through the table rather than the saved record gives levels never played an entry too,
    // because GetLevelData adds the missing ones.
    for (const auto& [level, row] : challenges_) levels.push_back(GetLevelData(level));
    return levels;
}

void VeyraCarParkLevelDataController::PlayCurrentLevel() {
    signalBus_.Fire(LevelCarParkStartedSignal{data_.CurrentLevel});
}

void VeyraCarParkLevelDataController::PassCurrentLevel(int time) {
    classicLevels_.PassCurrentLevel();
    const Level entry = GetCurrentLevelData();
    entry->LevelStatus = LevelStatus::Passed;
    ++entry->WinCount;
    // The record is updated before the signal, since the analytics handler reads WinCount from it.
    // The level moves on only afterwards: winning level 5 reports 5, and then 6 is selected and
    // saved.
    signalBus_.Fire(LevelCarParkEndSignal{.Level = data_.CurrentLevel, .IsWin = true, .Time = time});
    SelectLevel(data_.CurrentLevel + 1);
}

void VeyraCarParkLevelDataController::LoseCurrentLevel(int time) {
    // A loss leaves the level current and its status as it was, so the next attempt is at the same
    // level.
    ++GetCurrentLevelData()->LoseCount;
    signalBus_.Fire(LevelCarParkEndSignal{.Level = data_.CurrentLevel, .IsWin = false, .Time = time});
    classicLevels_.LoseCurrentLevel();
}

void VeyraCarParkLevelDataController::SkipCurrentLevel(int time) {
    classicLevels_.SkipCurrentLevel();
    const Level entry = GetCurrentLevelData();
    // Skipping a level that was passed before must not take its pass away, as MaxLevel is worked
    // out from the passed levels.
    if (entry->LevelStatus != LevelStatus::Passed) entry->LevelStatus = LevelStatus::Skipped;
    signalBus_.Fire(LevelCarParkSkippedSignal{data_.CurrentLevel, time});
    SelectLevel(data_.CurrentLevel + 1);
}

int VeyraCarParkLevelDataController::SelectLevel(int level) {
    data_.CurrentLevel = level;
    handleUserDataServices_.SaveAll();
    return level;
}

int VeyraCarParkLevelDataController::MaxLevel() const {
    return veyra::HighestPassed(data_.LevelToLevelData);
}

int VeyraCarParkLevelDataController::TotalLevelSurpassed() const {
    return veyra::HighestNotLocked(data_.LevelToLevelData);
}

int VeyraCarParkLevelDataController::TotalWin() const {
    return veyra::SumOf(data_.LevelToLevelData, &veyra::LevelData::WinCount);
}

int VeyraCarParkLevelDataController::TotalLose() const {
    return veyra::SumOf(data_.LevelToLevelData, &veyra::LevelData::LoseCount);
}

bool VeyraCarParkLevelDataController::CheckLevelIsUnlockedStatus(int level) const {
    // Just one level qualifies at a time. With 4 from the skipped levels and 6 from the passed
    // ones, only level 7 gives true.
    return level == std::max(veyra::PositionOfLastSkipped(data_.LevelToLevelData), MaxLevel()) + 1;
}

int VeyraCarParkLevelDataController::GetLevelUnlockReward(int level) const {
    return veyra::NextRewardLevel(challenges_, level).value_or(-1);
}

int VeyraCarParkLevelDataController::GetLastLevelUnlockReward(int level) const {
    return veyra::PreviousRewardLevel(challenges_, level);
}

float VeyraCarParkLevelDataController::GetRewardProgress(int level) const {
    return veyra::RewardProgress(challenges_, level);
}

std::optional<std::string> VeyraCarParkLevelDataController::GetRewardId(int currentLevel) {
    // The row may lie ahead: at level 3, with the next rewards on level 5, row 5 is the one read.
    // The check for -1 comes before the lookup because -1 stands for no row.
    const int next = GetLevelUnlockReward(currentLevel);
    return next < 0 ? std::nullopt : veyra::FirstNotOwned(challenges_[next].Rewards, inventory_);
}

std::optional<engine::OrderedMap<std::string, int>> VeyraCarParkLevelDataController::GetAltReward(
    int currentLevel) const {
    const int next = GetLevelUnlockReward(currentLevel);
    return next < 0 ? std::nullopt : std::optional(challenges_[next].AltReward);
}

}  // namespace drivlo
