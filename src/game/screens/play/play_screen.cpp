/*
 * Runs the screen over a level in play: a slider that follows the car, and buttons that replay,
 * skip, step back or go home. BindData starts the slider updates and the signal subscriptions, and
 * Dispose ends both. When the view opens, it calls back into the presenter, which offers a car or
 * else shows the banner. Level changes update the level data first and then go through
 * SpawnCurrentLevel, which reads the current level from there.
 */
#include "game/screens/play/play_screen.h"

#include "framework/screens/screen_manager.h"
#include "game/app/game_signals.h"
#include "game/classic/car/car_controller.h"
#include "game/classic/car/car_inventory_controller.h"
#include "game/classic/map/map_controller.h"
#include "game/screens/home/home_screen.h"
#include "game/screens/popups/connect_error_popup.h"
#include "game/screens/shared_steps.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/inventory/game_asset_util.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {
namespace {

constexpr int kSantaLevel = 5;

}  // namespace

engine::Task<> PlayScreenView::Open() {
    // Runs before the base starts its opening, so the car offer or banner is requested first.
    // OnViewReady must have set the callback by then.
    OnOpen();
    return VeyraGameplayScreen::Open();
}

PlayScreenPresenter::PlayScreenPresenter(
    kivo::SignalBus& signalBus, kivo::ILogService& logger, kivo::SceneDirector& sceneDirector,
    kivo::IScreenManager& screenManager, veyra::VeyraAdServiceWrapper& adService,
    veyra::VeyraSoundServices& soundServices, veyra::VeyraInventoryDataController& inventory,
    veyra::VeyraLevelDataController& levels, MapController& mapController, CarController& carController,
    CarInventoryController& cars, veyra::GameAssetUtil& assetUtil, veyra::VeyraFeatureConfig& featureConfig)
    : VeyraGameplayScreenPresenter(signalBus, logger, sceneDirector, screenManager, adService, soundServices,
                                   inventory, levels),
      mapController_(mapController),
      carController_(carController),
      cars_(cars),
      assetUtil_(assetUtil),
      suggester_(screenManager, cars, featureConfig) {}

engine::Task<> PlayScreenPresenter::BindData() {
    co_await VeyraGameplayScreenPresenter::BindData();
    Play().btnSkip->Object().SetActive(false);
    Play().btnBack->Object().SetActive(false);

    // Renew ties the per-frame update to this binding, and End in Dispose stops it, so the slider
    // is not touched after the screen has gone.
    engine::OnPhase(engine::Phase::Update, {progressUpdates_.Renew(), [this] {
                                                Play().progressSlider->SetValue(GetProgressPercent());
                                            }});
    // The task is not awaited, so binding does not wait for the icon to load.
    SetSliderBarIcon();
    // The car in use can change between maps, for instance when one is claimed in the suggest
    // popup, so the icon is fetched again for each spawned map.
    subscriptions_.Subscribe<MapSpawnedSignal>(signalBus_, {this, &PlayScreenPresenter::SetSliderBarIcon});
    hasLevelEnded_ = false;
    subscriptions_.Subscribe<LevelEndSignal>(signalBus_, {this, &PlayScreenPresenter::OnLevelEnd});
    // An attempt starts with no temporary chest room keys; OnClickReplay clears them for the same
    // reason.
    inventoryDataController_.ResetTempCurrency(CoinKeyConstant::DefaultChestRoomKeyCurrencyID);
}

engine::Task<> PlayScreenPresenter::OpenViewAsync() {
    co_await VeyraGameplayScreenPresenter::OpenViewAsync();
    // Checked after the base has finished opening, so that the popup comes up over an open screen.
    ConnectErrorPopupPresenter::ShowIfNoInternet();
}

void PlayScreenPresenter::Dispose() {
    VeyraGameplayScreenPresenter::Dispose();
    subscriptions_.Clear();
    progressUpdates_.End();
}

void PlayScreenPresenter::OnViewReady() {
    VeyraGameplayScreenPresenter::OnViewReady();
    Play().btnBack->onClick.Add({this, &PlayScreenPresenter::OnClickBack});
    Play().OnOpen = {this, &PlayScreenPresenter::OnOpenView};
}

void PlayScreenPresenter::OnOpenHome() {
    if (hasLevelEnded_) return;
    adService_.ShowInterstitialAd("gp_to_home",
                                  {this, [this] { screenManager_.OpenScreen<HomeScreenPresenter>(); }});
}

void PlayScreenPresenter::OnClickReplay() {
    if (hasLevelEnded_) return;
    adService_.ShowInterstitialAd("gp_replay", {this, [this] {
                                                    // These steps wait for the ad's callback, so the
                                                    // running attempt stays as it is until then. The
                                                    // spawn comes last, when the level data and the
                                                    // temporary keys are ready for the new attempt.
                                                    levelDataController_.PlayCurrentLevel();
                                                    inventoryDataController_.ResetTempCurrency(
                                                        CoinKeyConstant::DefaultChestRoomKeyCurrencyID);
                                                    SpawnCurrentLevel();
                                                }});
}

void PlayScreenPresenter::OnClickSkip() {
    levelDataController_.SkipCurrentLevel();
    SpawnCurrentLevel();
}

void PlayScreenPresenter::OnClickBack() {
    const int level = levelDataController_.CurrentLevel();
    // Levels count from 1, so there is nothing before the first. From level 3 this selects level
    // 2, records it as played and spawns it.
    if (level == 1) return;
    levelDataController_.SelectLevel(level - 1);
    levelDataController_.PlayCurrentLevel();
    SpawnCurrentLevel();
}

void PlayScreenPresenter::OnOpenView() {
    const int level = levelDataController_.CurrentLevel();
    // On level 5 the offer prefers SantaCar. The banner is requested here only when no popup
    // opens, because the suggest popup shows its own banner and calls ShowMediationBanner when it
    // is disposed.
    if (!suggester_.TryShowSuggestPopup(level, level == kSantaLevel ? "SantaCar" : ""))
        ShowMediationBanner(adService_);
}

void PlayScreenPresenter::SpawnCurrentLevel() {
    mapController_.SpawnLevel(MapController::kCurrentLevel);
    // The screen stays open from one level to the next without a new BindData, so the caption has
    // to be refreshed here.
    Play().levelText->text = LevelCaption(levelDataController_.CurrentLevel());
}

engine::Task<> PlayScreenPresenter::SetSliderBarIcon() {
    // The sprite arrives later, and the slider keeps its former icon until then.
    auto icon = co_await assetUtil_.GetItemIconSprite(cars_.CurrentUsedCarId());
    Play().carIcon->sprite = std::move(icon);
}

float PlayScreenPresenter::GetProgressPercent() const {
    const auto& map = mapController_.CurrentMap;
    const auto& car = carController_.CurrentCar;
    // The update runs each frame, also while there is no map or car yet, or the map lacks one of
    // its points; progress is then 0.
    if (!map || !map->startPoint || !map->endPoint || !car) return 0;
    const engine::Vec3 start = map->startPoint->Position();
    const float length = glm::distance(start, map->endPoint->Position());
    // With the start at (0, 0, 0), the end at (0, 0, 10) and the head at (0, 0, 4), this gives 4 /
    // 10 = 0.4. The result is not clamped here: a head at (0, 0, 12) gives 1.2. The test on length
    // avoids a division by zero when both points coincide.
    return length > 0 ? glm::distance(start, car->Head().Position()) / length : 0;
}

}  // namespace drivlo
