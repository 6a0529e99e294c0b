#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/signals/subscription_bag.h"
#include "game/screens/popups/car_suggester.h"
#include "template/screens/gameplay/gameplay_screen.h"

namespace veyra {
class GameAssetUtil;
}

namespace drivlo {

class CarController;
class MapController;

class PlayScreenView final : public veyra::VeyraGameplayScreen {
public:
    engine::Handle<engine::Slider> progressSlider;
    /// Rides on the slider's handle.
    engine::Handle<engine::Image> carIcon;
    engine::Handle<engine::Button> btnBack;
    /// Runs each time the view opens, before its intro.
    engine::Callback<> OnOpen;

    float ProgressPercent() const { return progressSlider->Value(); }
    engine::Task<> Open() override;

    DESCRIBE(PlayScreenView, (VeyraGameplayScreen), progressSlider, carIcon, btnBack)
};

/// Lies over a level of the main mode. The car drives only while this is the current screen.
class PlayScreenPresenter final : public veyra::VeyraGameplayScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"PlayScreenView"}; }

    PlayScreenPresenter(kivo::SignalBus& signalBus, kivo::ILogService& logger,
                        kivo::SceneDirector& sceneDirector, kivo::IScreenManager& screenManager,
                        veyra::VeyraAdServiceWrapper& adService, veyra::VeyraSoundServices& soundServices,
                        veyra::VeyraInventoryDataController& inventory,
                        veyra::VeyraLevelDataController& levels, MapController& mapController,
                        CarController& carController, CarInventoryController& cars,
                        veyra::GameAssetUtil& assetUtil, veyra::VeyraFeatureConfig& featureConfig);

    engine::Task<> BindData() override;
    engine::Task<> OpenViewAsync() override;
    void Dispose() override;

private:
    PlayScreenView& Play() const { return dynamic_cast<PlayScreenView&>(View()); }

    void OnViewReady() override;
    void OnOpenHome() override;
    void OnClickReplay() override;
    void OnClickSkip() override;
    void OnClickBack();
    void OnOpenView();
    void OnLevelEnd() { hasLevelEnded_ = true; }

    void SpawnCurrentLevel();
    engine::Task<> SetSliderBarIcon();
    /// How far the car's head is from the start, as the crow flies, as a share of how far the end is.
    float GetProgressPercent() const;

    MapController& mapController_;
    CarController& carController_;
    CarInventoryController& cars_;
    veyra::GameAssetUtil& assetUtil_;
    CarSuggester suggester_;
    kivo::SubscriptionBag subscriptions_;
    engine::LifetimeSource progressUpdates_;
    /// The end screen takes a few frames to come, and a new map meanwhile would forget the attempt's coins.
    bool hasLevelEnded_ = false;

    DESCRIBE(PlayScreenPresenter, (VeyraGameplayScreenPresenter))
};

}  // namespace drivlo
