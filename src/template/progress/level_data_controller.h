#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"
#include "template/progress/user_level_data.h"

namespace kivo {
class IHandleUserDataServices;
class ILogService;
class SignalBus;
}  // namespace kivo

namespace veyra {

class VeyraInventoryDataController;
struct VeyraLevelBlueprint;

/// Starts, passes, loses and skips levels, and saves every record after each outcome. A mode or a level that
/// is asked about for the first time is added to the record on the spot. What takes no mode is about the main
/// one.
class VeyraLevelDataController final : public IVeyraControllerData,
                                       public kivo::ITickable,
                                       public engine::Owner {
public:
    static constexpr const char* ClassicMode = VeyraUserLevelData::ClassicMode;

    VeyraLevelDataController(const VeyraLevelBlueprint& levelBlueprint, VeyraUserLevelData& userLevelData,
                             VeyraInventoryDataController& inventory, kivo::SignalBus& signalBus,
                             kivo::IHandleUserDataServices& handleUserDataServices,
                             kivo::ILogService& logService);

    int CurrentModeLevel(const std::string& mode);
    int CurrentLevel() { return CurrentModeLevel(ClassicMode); }
    std::shared_ptr<LevelData> GetLevelData(int level, const std::string& mode = ClassicMode);
    std::shared_ptr<LevelData> GetCurrentModeLevelData(const std::string& mode);
    std::shared_ptr<LevelData> GetCurrentLevelData() { return GetCurrentModeLevelData(ClassicMode); }
    /// An entry for every row of the level table.
    std::vector<std::shared_ptr<LevelData>> GetAllLevels();
    /// The entries that the mode has so far.
    std::vector<std::shared_ptr<LevelData>> GetAllLevelData(const std::string& mode = ClassicMode);

    /// The highest level that is passed, or 0.
    int MaxLevel();
    /// The highest level that is not locked, or 0.
    int TotalLevelSurpassed();
    int TotalWin();
    int TotalLose();
    bool IsTouchedLevel(int level) { return MaxLevel() + 1 >= level; }
    bool CheckLevelIsUnlockedStatus(int level, const std::string& mode = ClassicMode);

    int LevelEndedThisSession() const { return levelEndedThisSession_; }
    int LevelPassedThisSession() const { return levelPassedThisSession_; }
    int LevelLostThisSession() const { return levelEndedThisSession_ - levelPassedThisSession_; }
    /// Whole seconds since the current level was first started in this run, however often it was lost since.
    int GetCurrentLevelPlayTime(const std::string& mode = ClassicMode);

    void PlayCurrentLevel(const std::string& mode = ClassicMode);
    void SelectLevel(int level, const std::string& mode = ClassicMode);
    void LoseCurrentLevel(const std::string& mode = ClassicMode);
    /// `starCount` replaces any earlier count, even a higher one. There is no last level.
    void PassCurrentLevel(const std::string& mode = ClassicMode, int starCount = 1);
    /// A level that is already passed keeps its status and its stars.
    void SkipCurrentLevel(const std::string& mode = ClassicMode, int starCount = 0);
    /// False unless the level was locked.
    bool UnlockLevel(int level, const std::string& mode);
    void MigrateLevelData(int level, const std::string& mode, std::shared_ptr<LevelData> newLevelData);

    UnlockType UnlockedFeature() const { return data_.UnlockedFeature; }
    bool IsFeatureUnlocked(UnlockType feature) const { return SharesFlag(feature, data_.UnlockedFeature); }
    void UnlockFeature(UnlockType feature) { data_.UnlockedFeature = data_.UnlockedFeature | feature; }

    int LastUnlockRewardLevel() const { return data_.LastUnlockRewardLevel; }
    void SetLastUnlockRewardLevel(int level) { data_.LastUnlockRewardLevel = level; }
    // These three look ahead to the next level that has rewards, `level` itself included. They throw a
    // NotFoundError at a gap in the level table.
    /// How far, 0..1, `level` lies between two reward levels; 0 after the last.
    float GetRewardProgress(int level) const;
    /// The first of its items that the player does not own.
    std::optional<std::string> GetRewardId(int currentLevel);
    std::optional<engine::OrderedMap<std::string, int>> GetAltReward(int currentLevel) const;

    void Tick() override;

private:
    VeyraUserLevelData::Levels& LevelsOf(const std::string& mode);
    engine::DateTime StartOfCurrentLevel(const std::string& mode);

    const VeyraLevelBlueprint& levelBlueprint_;
    VeyraUserLevelData& data_;
    VeyraInventoryDataController& inventory_;
    kivo::SignalBus& signalBus_;
    kivo::IHandleUserDataServices& handleUserDataServices_;
    kivo::ILogService& logService_;

    /// By mode and level, in UTC.
    std::map<std::pair<std::string, int>, engine::DateTime> startStamps_;
    int levelEndedThisSession_ = 0;
    int levelPassedThisSession_ = 0;

    DESCRIBE(VeyraLevelDataController, (IVeyraControllerData, kivo::ITickable))
};

}  // namespace veyra
