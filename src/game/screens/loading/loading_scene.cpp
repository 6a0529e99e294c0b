/*
 * Runs the game's own steps on top of the template's loading screen: it checks the currency table
 * once the blueprints are loaded, and preloads the map of the current level. User data and
 * preloading meet in recordsLoaded_: OnUserDataLoaded completes it, and Preload waits for it
 * before it reads the level. Without that completion Preload would never go on.
 */
#include "game/screens/loading/loading_scene.h"

#include "engine/core/errors.h"
#include "framework/screens/screen_manager_installer.h"
#include "game/app/game_constants.h"
#include "game/app/zelb.h"
#include "game/classic/map/map_catalog.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/tables/currency_blueprint.h"

namespace drivlo {

LoadingScenePresenter::LoadingScenePresenter(
    std::shared_ptr<kivo::SignalBus> signalBus, kivo::ILogService& logger,
    veyra::VeyraAdServiceWrapper& adService, kivo::BlueprintReaderManager& blueprintManager,
    veyra::UserDataManager& userDataManager, kivo::IGameAssets& gameAssets,
    kivo::ObjectPoolManager& objectPoolManager, kivo::IAnalyticServices& analyticServices,
    kivo::IConsentInformation& consentInformation, veyra::VeyraLevelDataController& levels,
    const veyra::VeyraCurrencyBlueprint& currencies)
    : VeyraLoadingScreenPresenter(std::move(signalBus), logger, adService, blueprintManager, userDataManager,
                                  gameAssets, objectPoolManager, analyticServices, consentInformation),
      levels_(levels),
      currencies_(currencies) {}

engine::Task<> LoadingScenePresenter::Preload() {
    // The current level comes from the player's records, so reading it before they are loaded
    // could pick the wrong map.
    co_await recordsLoaded_.GetTask();
    const std::string key = MapKey(MapNumberOfLevel(levels_.CurrentLevel(), CountMaps()));
    Zelb::Debug(key);
    co_await VeyraLoadingScreenPresenter::Preload();
    // Uses the key worked out above, once the template's own preloading is done.
    co_await PreloadAssets<engine::ObjectTemplate>({key});
}

engine::Task<> LoadingScenePresenter::OnBlueprintLoaded() {
    const std::string keys = CoinKeyConstant::DefaultChestRoomKeyCurrencyID;
    // The chest room key needs two rows: its own, and the temporary one whose id is derived from
    // it.
    for (const std::string& id : {std::string(CoinKeyConstant::DefaultSoftCurrencyID), keys,
                                  veyra::VeyraInventoryDataController::GetTempCurrencyKey(keys)}) {
        // This is no coroutine, so the error leaves the call itself rather than the returned task,
        // and the base step below is not reached.
        if (!currencies_.contains(id))
            throw engine::NotFoundError("VeyraCurrency.csv has no row for {}.", id);
    }
    return VeyraLoadingScreenPresenter::OnBlueprintLoaded();
}

engine::Task<> LoadingScenePresenter::OnUserDataLoaded() {
    recordsLoaded_.Complete();
    return {};
}

void LoadingSceneScope::Configure(engine::ContainerBuilder& builder) {
    kivo::InitScreenManually<LoadingScenePresenter>(builder);
}

}  // namespace drivlo
