#pragma once

#include "framework/injection/scene_scope.h"
#include "template/screens/loading/loading_screen_presenter.h"

namespace veyra {
class VeyraLevelDataController;
struct VeyraCurrencyBlueprint;
}  // namespace veyra

namespace drivlo {

/// Also preloads the map of the player's level, so that the main scene can show it at once.
class LoadingScenePresenter final : public veyra::VeyraLoadingScreenPresenter {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"LoadingScreenView"}; }

    LoadingScenePresenter(std::shared_ptr<kivo::SignalBus> signalBus, kivo::ILogService& logger,
                          veyra::VeyraAdServiceWrapper& adService,
                          kivo::BlueprintReaderManager& blueprintManager,
                          veyra::UserDataManager& userDataManager, kivo::IGameAssets& gameAssets,
                          kivo::ObjectPoolManager& objectPoolManager,
                          kivo::IAnalyticServices& analyticServices,
                          kivo::IConsentInformation& consentInformation,
                          veyra::VeyraLevelDataController& levels,
                          const veyra::VeyraCurrencyBlueprint& currencies);

private:
    engine::Task<> Preload() override;
    /// The game cannot be played without its currencies, so a table that lacks one stops it here, by name.
    engine::Task<> OnBlueprintLoaded() override;
    engine::Task<> OnUserDataLoaded() override;

    veyra::VeyraLevelDataController& levels_;
    const veyra::VeyraCurrencyBlueprint& currencies_;
    engine::CompletionSource<> recordsLoaded_;

    DESCRIBE(LoadingScenePresenter, (VeyraLoadingScreenPresenter))
};

class LoadingSceneScope final : public kivo::SceneScope {
    void Configure(engine::ContainerBuilder& builder) override;

    DESCRIBE(LoadingSceneScope, (SceneScope))
};

}  // namespace drivlo
