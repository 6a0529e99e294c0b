#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/car_park/progress/car_park_level_data.h"

namespace kivo {
class IHandleUserDataServices;
class SignalBus;
}  // namespace kivo

namespace veyra {
class VeyraInventoryDataController;
}

namespace drivlo {

struct ChallengeBlueprint;

/// Starts, passes, loses and skips the car park's levels. Each outcome counts for the main mode's current
/// level as well. A level that is asked about for the first time is added to the record on the spot.
class VeyraCarParkLevelDataController final : public veyra::IVeyraControllerData {
public:
    using Level = std::shared_ptr<veyra::LevelData>;

    VeyraCarParkLevelDataController(const ChallengeBlueprint& challenges,
                                    veyra::VeyraLevelDataController& classicLevels,
                                    VeyraCarParkLevelData& data,
                                    veyra::VeyraInventoryDataController& inventory,
                                    kivo::SignalBus& signalBus,
                                    kivo::IHandleUserDataServices& handleUserDataServices);

    Level GetLevelData(int level);
    Level GetCurrentLevelData() { return GetLevelData(data_.CurrentLevel); }
    int CurrentLevel() { return GetCurrentLevelData()->Level; }
    /// An entry for every row of the challenge table.
    std::vector<Level> GetAllLevels();

    void PlayCurrentLevel();
    void PassCurrentLevel(int time = 0);
    void LoseCurrentLevel(int time = 0);
    void SkipCurrentLevel(int time = 0);
    int SelectLevel(int level);

    int MaxLevel() const;
    int TotalLevelSurpassed() const;
    int TotalWin() const;
    int TotalLose() const;
    bool CheckLevelIsUnlockedStatus(int level) const;

    veyra::UnlockType UnlockedFeature() const { return data_.UnlockedFeature; }
    bool IsFeatureUnlocked(veyra::UnlockType feature) const {
        return SharesFlag(feature, data_.UnlockedFeature);
    }
    void UnlockFeature(veyra::UnlockType feature) { data_.UnlockedFeature = data_.UnlockedFeature | feature; }

    /// The next level with rewards, `level` included, or -1.
    int GetLevelUnlockReward(int level) const;
    /// The last one below `level`, or 0.
    int GetLastLevelUnlockReward(int level) const;
    float GetRewardProgress(int level) const;
    std::optional<std::string> GetRewardId(int currentLevel);
    std::optional<engine::OrderedMap<std::string, int>> GetAltReward(int currentLevel) const;

private:
    const ChallengeBlueprint& challenges_;
    veyra::VeyraLevelDataController& classicLevels_;
    VeyraCarParkLevelData& data_;
    veyra::VeyraInventoryDataController& inventory_;
    kivo::SignalBus& signalBus_;
    kivo::IHandleUserDataServices& handleUserDataServices_;

    DESCRIBE(VeyraCarParkLevelDataController, (veyra::IVeyraControllerData))
};

}  // namespace drivlo
