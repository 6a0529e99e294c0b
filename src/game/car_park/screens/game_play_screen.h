/*
 * Declares the gameplay screen of the car park and the presenter behind it. The presenter builds
 * on VeyraGameplayScreenPresenter, which is given the main mode's levels, and uses the car park's
 * own level controller for the caption and for skip, back and replay. BindData and Dispose belong
 * together: the first fills the subscription bag and the second empties it.
 */
#pragma once

#include "framework/signals/subscription_bag.h"
#include "game/screens/popups/car_suggester.h"
#include "template/screens/gameplay/gameplay_screen.h"

namespace kivo {
class IAudioService;
}

namespace drivlo {

class ChangeSceneServices;
class VeyraCarParkLevelDataController;

class GamePlayScreenView final : public veyra::VeyraGameplayScreen {
public:
    // Must be set in the view, since the presenter uses it without a check.
    engine::Handle<engine::Button> btnBack;

    DESCRIBE(GamePlayScreenView, (VeyraGameplayScreen), btnBack)
};

/// Lies over a level of the car park.
class GamePlayScreenPresenter final : public veyra::VeyraGameplayScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"GamePlayScreenView"}; }

    GamePlayScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                            kivo::SceneDirector& sceneDirector, kivo::IScreenManager& screenManager,
                            veyra::VeyraAdServiceWrapper& adService, veyra::VeyraSoundServices& soundServices,
                            veyra::VeyraInventoryDataController& inventory,
                            veyra::VeyraLevelDataController& classicLevels, CarInventoryController& cars,
                            veyra::VeyraFeatureConfig& featureConfig, kivo::IAudioService& audioService,
                            VeyraCarParkLevelDataController& parkLevels, ChangeSceneServices& changeScene);

    engine::Task<> BindData() override;
    engine::Task<> OpenViewAsync() override;
    void Dispose() override;

    /// The screen does not offer this by itself: the car park has a car of its own.
    void ShowSuggestPopup();

private:
    // The cast is to a reference, so a view of another type throws std::bad_cast instead of giving
    // null.
    GamePlayScreenView& Play() const { return dynamic_cast<GamePlayScreenView&>(View()); }

    void OnViewReady() override;
    void OnOpenHome() override;
    void OnClickReplay() override;
    void OnClickSkip() override;
    void OnClickBack();
    void Replay();
    void ShowLevel();

    // References that the presenter does not own; they must outlive it.
    kivo::IAudioService& audioService_;
    VeyraCarParkLevelDataController& parkLevels_;
    ChangeSceneServices& changeScene_;
    CarSuggester suggester_;
    // Its handlers point at this presenter, so Dispose clears it.
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(GamePlayScreenPresenter, (VeyraGameplayScreenPresenter))
};

}  // namespace drivlo
