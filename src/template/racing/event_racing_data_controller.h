#pragma once

#include "engine/scene/object_template.h"
#include "framework/injection/lifecycle.h"
#include "template/features/game_features_setting.h"
#include "template/flags/country_flags.h"
#include "template/racing/event_racing_data.h"

namespace kivo {
class IRemoteConfig;
class SignalBus;
}  // namespace kivo

namespace veyra {

class VeyraInventoryDataController;

/// A race against four made-up opponents. The player's score is their balance of the racing currency; the
/// opponents close in on a share of the maximum as the end draws near.
class VeyraEventRacingDataController final : public IVeyraControllerData,
                                             public kivo::IInitializable,
                                             public engine::Owner {
public:
    struct Advance {
        int oldScore = 0;
        int newScore = 0;
    };

    static constexpr const char* RacingEventMaxScoreKey = "racing_event_max_score";
    static constexpr const char* CountryFlagsObjectTemplate = "CountryFlags";

    VeyraEventRacingDataController(VeyraEventRacingData& data, VeyraInventoryDataController& inventory,
                                   kivo::SignalBus& signalBus, kivo::IRemoteConfig& remoteConfig,
                                   const GameFeaturesSetting& features)
        : data_(data),
          inventory_(inventory),
          signalBus_(signalBus),
          remoteConfig_(remoteConfig),
          config_(features.racingConfig) {}

    void Initialize() override;

    /// The remote value if there is a positive one, else the configured. Never below 1.
    int RacingScoreMax() const;
    float RacingMaxProgression() const { return config_.RacingMaxProgressionPercent; }
    bool RacingEventComplete() const { return YourNewScore() >= RacingScoreMax(); }

    engine::DateTime StartDate() const { return data_.startDate; }
    /// Drawn when it is first asked for.
    engine::DateTime EndDate();
    /// Negative once the race is over.
    std::int64_t RemainSecond();

    int YourIndex() const { return data_.yourIndex; }
    bool IsPlayer(int index) const { return index == data_.yourIndex; }
    int YourNewScore() const;
    int YourOldShowScore() const { return data_.YourOldShowScore; }
    void UpdateUserOldShowScore() { data_.YourOldShowScore = YourNewScore(); }

    /// Makes the racer up at the first request.
    const VeyraRacingPlayerData& GetPlayerData(int index);
    /// Moves the opponents on by the time since the last call, and tells how, by index.
    engine::OrderedMap<int, Advance> SimulatePlayerScore();

    // These four throw a NotFoundError for a racer that has not been made up.
    void AddScore(int index, int amount) { data_.playerIndexToData.at(index).Score += amount; }
    void AddPlayScore(int amount) { AddScore(YourIndex(), amount); }
    bool ChangeStatusClaimItem(int index, bool status);
    /// -1 is the player. False while there are no racers at all.
    bool GetStatusClaimItem(int index = -1) const;

    const veyra::CountryFlags& CountryFlags() const;
    veyra::CountryFlags::Flag GetCountryFlagSprite(std::string_view code) const {
        return CountryFlags().GetFlag(code);
    }

private:
    VeyraRacingPlayerData MakeRacer(bool isPlayer) const;

    VeyraEventRacingData& data_;
    VeyraInventoryDataController& inventory_;
    kivo::SignalBus& signalBus_;
    kivo::IRemoteConfig& remoteConfig_;
    const GameEventRacingConfig& config_;
    int remoteScoreMax_ = 0;
    engine::Asset<engine::ObjectTemplate> flags_{CountryFlagsObjectTemplate};

    DESCRIBE(VeyraEventRacingDataController, (IVeyraControllerData, kivo::IInitializable))
};

}  // namespace veyra
