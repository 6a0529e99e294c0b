/*
 * Tracks the player's progress through the levels of each mode and announces starts, wins, losses
 * and skips as signals. Each mode has a current level and a map of level entries, both created on
 * first use; the play, lose, pass and skip methods act on that current level. Winning or skipping
 * moves on through SelectLevel, which also saves. Start times and session counters live in the
 * controller, the rest in the player's data. Rewards are looked up in the level table and checked
 * against the inventory.
 */
#include "template/progress/level_data_controller.h"

#include <algorithm>

#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/handle_user_data_services.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_queries.h"
#include "template/progress/level_signals.h"
#include "template/tables/level_blueprint.h"

namespace veyra {
namespace {

using LevelStatus = LevelData::Status;
using Levels = VeyraUserLevelData::Levels;

}  // namespace

VeyraLevelDataController::VeyraLevelDataController(const VeyraLevelBlueprint& levelBlueprint,
                                                   VeyraUserLevelData& userLevelData,
                                                   VeyraInventoryDataController& inventory,
                                                   kivo::SignalBus& signalBus,
                                                   kivo::IHandleUserDataServices& handleUserDataServices,
                                                   kivo::ILogService& logService)
    : levelBlueprint_(levelBlueprint),
      data_(userLevelData),
      inventory_(inventory),
      signalBus_(signalBus),
      handleUserDataServices_(handleUserDataServices),
      logService_(logService) {}

// A read that may write: a mode asked for the first time is entered at level 1 and logged.
int VeyraLevelDataController::CurrentModeLevel(const std::string& mode) {
    const auto [entry, isNew] = data_.ModeToCurrentLevel.try_emplace(mode, 1);
    if (isNew) logService_.Log("Init level for " + mode + " mode");
    return entry->second;
}

// The entry is shared with the player's data, so a change made through the pointer changes the
// progress itself.
std::shared_ptr<LevelData> VeyraLevelDataController::GetLevelData(int level, const std::string& mode) {
    return EntryOf(LevelsOf(mode), level);
}

std::shared_ptr<LevelData> VeyraLevelDataController::GetCurrentModeLevelData(const std::string& mode) {
    return GetLevelData(CurrentModeLevel(mode), mode);
}

// Gives one entry for each row of the level table, whereas GetAllLevelData gives just those stored
// for the mode.
std::vector<std::shared_ptr<LevelData>> VeyraLevelDataController::GetAllLevels() {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (const auto& [level, row] : levelBlueprint_) levels.push_back(GetLevelData(level));
    return levels;
}

std::vector<std::shared_ptr<LevelData>> VeyraLevelDataController::GetAllLevelData(const std::string& mode) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (const auto& [level, data] : LevelsOf(mode)) levels.push_back(data);
    return levels;
}

int VeyraLevelDataController::MaxLevel() {
    return HighestPassed(LevelsOf(ClassicMode));
}

int VeyraLevelDataController::TotalLevelSurpassed() {
    return HighestNotLocked(LevelsOf(ClassicMode));
}

int VeyraLevelDataController::TotalWin() {
    return SumOf(LevelsOf(ClassicMode), &LevelData::WinCount);
}

int VeyraLevelDataController::TotalLose() {
    return SumOf(LevelsOf(ClassicMode), &LevelData::LoseCount);
}

bool VeyraLevelDataController::CheckLevelIsUnlockedStatus(int level, const std::string& mode) {
    return level == std::max(PositionOfLastSkipped(LevelsOf(mode)), MaxLevel()) + 1;
}

// Whole seconds, the fraction dropped: 59.9 gives 59. If the level has no start time yet, this
// call sets it and the result is about 0.
int VeyraLevelDataController::GetCurrentLevelPlayTime(const std::string& mode) {
    const engine::DateTime start = StartOfCurrentLevel(mode);
    return static_cast<int>((engine::Time().UtcNow() - start).TotalSeconds());
}

void VeyraLevelDataController::PlayCurrentLevel(const std::string& mode) {
    // Called for its effect: it records the start time from which the play time is later measured.
    StartOfCurrentLevel(mode);
    signalBus_.Fire(LevelStartedSignal{CurrentModeLevel(mode), mode, static_cast<float>(data_.TimeStamp)});
}

void VeyraLevelDataController::SelectLevel(int level, const std::string& mode) {
    // Takes any number without consulting the table, so passing level 10 of 10 stores 11.
    data_.ModeToCurrentLevel[mode] = level;
    handleUserDataServices_.SaveAll();
}

void VeyraLevelDataController::LoseCurrentLevel(const std::string& mode) {
    const int level = CurrentModeLevel(mode);
    signalBus_.Fire(LevelEndedSignal{
        .Level = level, .Mode = mode, .IsWin = false, .Time = GetCurrentLevelPlayTime(mode)});
    // Wins and losses both raise this counter; skips do not.
    ++levelEndedThisSession_;
    ++GetLevelData(level, mode)->LoseCount;
    handleUserDataServices_.SaveAll();
}

void VeyraLevelDataController::PassCurrentLevel(const std::string& mode, int starCount) {
    const int level = CurrentModeLevel(mode);
    const auto entry = GetLevelData(level, mode);
    entry->LevelStatus = LevelStatus::Passed;
    entry->StarCount = starCount;
    ++entry->WinCount;
    // Must come before SelectLevel: the play time belongs to the current level, and after the move
    // it would be measured for the next one, at about 0.
    signalBus_.Fire(
        LevelEndedSignal{.Level = level, .Mode = mode, .IsWin = true, .Time = GetCurrentLevelPlayTime(mode)});
    ++levelEndedThisSession_;
    ++levelPassedThisSession_;
    // Reads the level anew, so a selection made since the start of this method counts. The save
    // inside also covers the entry changed above.
    SelectLevel(CurrentModeLevel(mode) + 1, mode);
}

void VeyraLevelDataController::SkipCurrentLevel(const std::string& mode, int starCount) {
    const int level = CurrentModeLevel(mode);
    const auto entry = GetLevelData(level, mode);
    // A level already passed keeps its status and stars when it is skipped on a replay.
    if (entry->LevelStatus != LevelStatus::Passed) {
        entry->LevelStatus = LevelStatus::Skipped;
        entry->StarCount = starCount;
    }
    signalBus_.Fire(LevelSkippedSignal{level, mode, GetCurrentLevelPlayTime(mode)});
    SelectLevel(CurrentModeLevel(mode) + 1, mode);
}

// Only a locked level changes, so true means it was opened by this call. Nothing is saved here;
// the change waits for the next SaveAll.
bool VeyraLevelDataController::UnlockLevel(int level, const std::string& mode) {
    const auto entry = GetLevelData(level, mode);
    if (entry->LevelStatus != LevelStatus::Locked) return false;
    entry->LevelStatus = LevelStatus::Unlocked;
    return true;
}

void VeyraLevelDataController::MigrateLevelData(int level, const std::string& mode,
                                                std::shared_ptr<LevelData> newLevelData) {
    // Other methods use the entries without a null check, so an empty one must not get into the
    // map.
    if (!newLevelData) throw engine::ArgumentError("Level {} cannot be replaced by nothing", level);
    // Swaps the pointer, not the contents: whoever fetched the old entry before keeps seeing the
    // old data.
    LevelsOf(mode).insert_or_assign(level, std::move(newLevelData));
    handleUserDataServices_.SaveAll();
}

float VeyraLevelDataController::GetRewardProgress(int level) const {
    return RewardProgress(levelBlueprint_, level);
}

// Comes up empty in two cases: no further level has a reward, or the next one that does offers
// nothing the player lacks.
std::optional<std::string> VeyraLevelDataController::GetRewardId(int currentLevel) {
    const std::optional<int> next = NextRewardLevel(levelBlueprint_, currentLevel);
    return next ? FirstNotOwned(levelBlueprint_[*next].Rewards, inventory_) : std::nullopt;
}

std::optional<engine::OrderedMap<std::string, int>> VeyraLevelDataController::GetAltReward(
    int currentLevel) const {
    const std::optional<int> next = NextRewardLevel(levelBlueprint_, currentLevel);
    // Must precede the table lookup, which needs a level. Unlike GetRewardId, this ignores what
    // the player owns.
    if (!next) return std::nullopt;
    return levelBlueprint_[*next].AltReward;
}

// Adds up unscaled seconds, so time spent at a time scale of 0 counts too. The sum is part of the
// player's data.
void VeyraLevelDataController::Tick() {
    data_.TimeStamp += engine::Time().UnscaledDelta();
}

// A mode without a map gets an empty one, so even a query such as TotalWin can add to the data.
// The stored pointer keeps the map alive behind the returned reference.
Levels& VeyraLevelDataController::LevelsOf(const std::string& mode) {
    return *kivo::GetOrAdd(data_.ModeToLevelToLevelData, mode, [] { return std::make_shared<Levels>(); });
}

engine::DateTime VeyraLevelDataController::StartOfCurrentLevel(const std::string& mode) {
    // Keeps an existing stamp: if a level is first started at 12:00 and played again at 12:05, its
    // start stays 12:00.
    return startStamps_.try_emplace({mode, CurrentModeLevel(mode)}, engine::Time().UtcNow()).first->second;
}

}  // namespace veyra
