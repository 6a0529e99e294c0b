/*
 * Declares the main mode's win view and presenter, which fill in the open parts of the shared win
 * flow.
 */
#pragma once

#include "game/screens/win/reward_win_presenter.h"

namespace drivlo {

class MapController;

// Adds nothing but a type of its own, which `RegisterGameScreenTypes` lists.
class WinScreenView final : public RewardWinView {
    DESCRIBE(WinScreenView, (RewardWinView))
};

/// Ends a won level of the main mode.
class WinScreenPresenter final : public RewardWinPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"WinScreenView"}; }

    WinScreenPresenter(kivo::IDependencyContainer& container, MapController& mapController);

    void Dispose() override;

private:
    void StartNextLevel() override;

    MapController& mapController_;

    DESCRIBE(WinScreenPresenter, (RewardWinPresenter))
};

}  // namespace drivlo
