/*
 * Declares the win screen of the car park and its presenter, which builds on RewardWinPresenter
 * and supplies the start of the next level and some extra clearing up.
 */
#pragma once

#include "game/screens/win/reward_win_presenter.h"

namespace drivlo {

class MapCarParkController;
class VeyraCarParkLevelDataController;

class GameWinScreenView final : public RewardWinView {
    DESCRIBE(GameWinScreenView, (RewardWinView))
};

/// Ends a won level of the car park.
class GameWinScreenPresenter final : public RewardWinPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"GameWinScreenView"}; }

    GameWinScreenPresenter(kivo::IDependencyContainer& container, MapCarParkController& maps,
                           VeyraCarParkLevelDataController& parkLevels);

    void Dispose() override;

private:
    // The task is not awaited, so the caller does not wait for the map to spawn.
    void StartNextLevel() override { SpawnAndPlay(); }
    engine::Task<> SpawnAndPlay();

    MapCarParkController& maps_;
    VeyraCarParkLevelDataController& parkLevels_;

    DESCRIBE(GameWinScreenPresenter, (RewardWinPresenter))
};

}  // namespace drivlo
