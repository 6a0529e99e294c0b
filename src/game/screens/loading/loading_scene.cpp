#include "game/screens/loading/loading_scene.h"

#include "framework/screens/screen_manager_installer.h"
#include "game/app/zelb.h"
#include "game/classic/map/map_catalog.h"
#include "template/progress/level_data_controller.h"

namespace drivlo {

LoadingScenePresenter::LoadingScenePresenter(
    std::shared_ptr<kivo::SignalBus> signalBus, kivo::ILogService& logger,
    veyra::VeyraAdServiceWrapper& adService, kivo::BlueprintReaderManager& blueprintManager,
    veyra::UserDataManager& userDataManager, kivo::IGameAssets& gameAssets,
    kivo::ObjectPoolManager& objectPoolManager, kivo::IAnalyticServices& analyticServices,
    kivo::IConsentInformation& consentInformation, veyra::VeyraLevelDataController& levels)
    : VeyraLoadingScreenPresenter(std::move(signalBus), logger, adService, blueprintManager, userDataManager,
                                  gameAssets, objectPoolManager, analyticServices, consentInformation),
      levels_(levels) {}

engine::Task<> LoadingScenePresenter::Preload() {
    co_await recordsLoaded_.GetTask();
    const std::string key = MapKey(MapNumberOfLevel(levels_.CurrentLevel(), CountMaps()));
    Zelb::Debug(key);
    co_await VeyraLoadingScreenPresenter::Preload();
    co_await PreloadAssets<engine::ObjectTemplate>({key});
}

engine::Task<> LoadingScenePresenter::OnUserDataLoaded() {
    recordsLoaded_.Complete();
    return {};
}

void LoadingSceneScope::Configure(engine::ContainerBuilder& builder) {
    kivo::InitScreenManually<LoadingScenePresenter>(builder);
}

}  // namespace drivlo
