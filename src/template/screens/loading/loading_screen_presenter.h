#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/game_assets.h"
#include "framework/signals/subscription_bag.h"
#include "template/ads/ad_service_wrapper.h"
#include "template/screens/loading/loading_screen_view.h"
#include "template/screens/veyra_base_presenters.h"

namespace kivo {
class BlueprintReaderManager;
class IAnalyticServices;
class ObjectPoolManager;
}  // namespace kivo

namespace veyra {

class UserDataManager;

/// The first screen of a run. It opens itself, runs the start-up tasks side by side, and then goes on to the
/// next scene. If a task fails, it logs that, says so and stays.
class VeyraLoadingScreenPresenter : public VeyraBaseScreenPresenter<VeyraLoadingScreenView>,
                                    public ILoadingScreen {
public:
    static auto Attributes() { return kivo::ScreenInfoAttribute{"VeyraLoadingScreenView"}; }

    /// The bus is shared because the last steps run after its scene has gone.
    VeyraLoadingScreenPresenter(std::shared_ptr<kivo::SignalBus> signalBus, kivo::ILogService& logger,
                                VeyraAdServiceWrapper& adService,
                                kivo::BlueprintReaderManager& blueprintManager,
                                UserDataManager& userDataManager, kivo::IGameAssets& gameAssets,
                                kivo::ObjectPoolManager& objectPoolManager,
                                kivo::IAnalyticServices& analyticServices,
                                kivo::IConsentInformation& consentInformation);

    engine::Task<> BindData() override;
    void Dispose() override;

    /// Whether an app-open ad has closed, or failed to show, since the binding.
    bool IsClosedFirstOpen = false;

protected:
    void OnViewReady() override;

    virtual std::string NextSceneName() const { return "1.MainScene"; }
    virtual std::string GetLoadingText() const { return "Loading {0}%"; }
    /// Outlives the view, the scene's scope and the presenter's own lifetime.
    virtual engine::Task<> LoadNextScene();
    /// Shows the banner if the ad settings ask for it at this stage.
    virtual void ShowFirstBannerAd(kivo::BannerLoadStrategy strategy);
    virtual kivo::AssetHandle<kivo::SceneInstance> LoadSceneAsync();

    /// A start-up task of the game's own. It starts before the records and the tables have loaded.
    virtual engine::Task<> Preload() { return {}; }
    virtual engine::Task<> OnBlueprintLoaded() { return {}; }
    virtual engine::Task<> OnUserDataLoaded() { return {}; }
    virtual engine::Task<> OnBlueprintAndUserDataLoaded() { return {}; }
    virtual engine::Task<> OnLoadingCompleted() { return {}; }
    /// In the next scene: the view is gone, and the presenter can start no task of its own.
    virtual void OnAfterLoading() {}

    // These two load for the next scene, and count each asset as a step.
    template <class T>
    engine::Task<std::vector<std::shared_ptr<T>>> PreloadAssets(std::vector<std::string> keys) {
        const auto handles = gameAssets_.PreloadAsync<T>(NextSceneName(), keys);
        co_await TrackAll({handles.begin(), handles.end()});
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& handle : handles) assets.push_back(handle.Result());
        co_return assets;
    }
    template <class T>
    engine::Task<> PreloadLabelAssets(std::string label) {
        const auto handles = co_await gameAssets_.PreLoadAssetsByLabelAsync<T>(label, NextSceneName());
        co_await TrackAll({handles.begin(), handles.end()});
    }

    // Each of these adds a step to the bar. The first two return the work itself.
    engine::Task<> TrackProgress(engine::Task<> task);
    engine::Task<> TrackProgress(const kivo::AnyAssetHandle& handle) {
        return TrackProgress(handle.ToTask());
    }
    /// The signal has a `Percent()`, and may be fired on any thread.
    template <class Signal>
    void TrackProgress() {
        const auto percent = std::make_shared<std::atomic<float>>(0);
        const kivo::SignalBus::Callback<Signal> store(
            this, [percent](const Signal& signal) { *percent = signal.Percent(); });
        subscriptions_.Subscribe(signalBus_, store);
        Follow(percent, {this, [this, store] { signalBus_.TryUnsubscribe(store); }});
    }

    VeyraAdServiceWrapper& adService_;
    kivo::IGameAssets& gameAssets_;

private:
    engine::Task<> StartUp();
    engine::Task<> LoadTables();
    engine::Task<> LoadRecords();
    engine::Task<> LoadData();
    engine::Task<> WaitForAoa();
    void OnAOAClosedHandler() { IsClosedFirstOpen = true; }
    static engine::Task<> ChangeScene(engine::Lifetime run,
                                      std::shared_ptr<VeyraLoadingScreenPresenter> self);
    void ReportDuration(std::string_view caption, std::string eventName, double startSeconds);

    engine::Task<> TrackAll(const std::vector<kivo::AnyAssetHandle>& handles);
    engine::Task<> AdvanceAfter(engine::Task<> task);
    engine::Task<> Follow(std::shared_ptr<std::atomic<float>> percent, engine::Callback<> onFull);
    void Advance(float steps);

    std::shared_ptr<kivo::SignalBus> lastingBus_;
    kivo::BlueprintReaderManager& blueprintManager_;
    UserDataManager& userDataManager_;
    kivo::ObjectPoolManager& objectPoolManager_;
    kivo::IAnalyticServices& analyticServices_;
    kivo::IConsentInformation& consentInformation_;

    kivo::SubscriptionBag subscriptions_;
    /// In steps.
    float loadingProgress_ = 0;
    /// One more than are tracked, so that only the scene change fills the bar.
    int loadingSteps_ = 1;
    /// In real time; none before the binding.
    std::optional<double> startSeconds_;

    DESCRIBE(VeyraLoadingScreenPresenter, (VeyraBaseScreenPresenter))
};

}  // namespace veyra
