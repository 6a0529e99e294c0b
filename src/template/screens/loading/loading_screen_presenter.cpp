/*
 * Runs the start-up work behind a progress bar and then changes to the next scene. BindData starts
 * StartUp, which runs the pool, the preloads, the tables, the records and the wait for an opening
 * ad side by side, and moves on when they have finished. Tracked work adds to a shared count of
 * steps, from which Advance computes the bar. The scene change runs in a static coroutine that
 * holds the presenter, because it continues after the loading view has gone.
 */
#include "template/screens/loading/loading_screen_presenter.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_service.h"
#include "framework/memory/gc_utils.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/screens/scene_director.h"
#include "framework/screens/screen_signals.h"
#include "framework/tables/blueprint_reader_manager.h"
#include "framework/tables/blueprint_signals.h"
#include "services/ads/ad_signals.h"
#include "services/ads/config/third_parties_config.h"
#include "services/ads/consent/consent_information.h"
#include "services/analytics/analytic_services.h"
#include "template/user_data/user_data_manager.h"

namespace veyra {
namespace {

using engine::Task;

constexpr const char* kSpriteLabel = "PreloadSprite";
constexpr const char* kTemplateLabel = "PreloadTemplate";
constexpr int kPooledAudioSources = 3;

double RealSeconds() {
    return engine::Time().Seconds(engine::TimeBase::Real);
}

}  // namespace

// The base is initialised before the members, so the bus is dereferenced for it before the pointer
// is moved into lastingBus_. From then on lastingBus_ keeps alive the bus that signalBus_ refers
// to.
VeyraLoadingScreenPresenter::VeyraLoadingScreenPresenter(
    std::shared_ptr<kivo::SignalBus> signalBus, kivo::ILogService& logger, VeyraAdServiceWrapper& adService,
    kivo::BlueprintReaderManager& blueprintManager, UserDataManager& userDataManager,
    kivo::IGameAssets& gameAssets, kivo::ObjectPoolManager& objectPoolManager,
    kivo::IAnalyticServices& analyticServices, kivo::IConsentInformation& consentInformation)
    : VeyraBaseScreenPresenter(*signalBus, logger),
      adService_(adService),
      gameAssets_(gameAssets),
      lastingBus_(std::move(signalBus)),
      blueprintManager_(blueprintManager),
      userDataManager_(userDataManager),
      objectPoolManager_(objectPoolManager),
      analyticServices_(analyticServices),
      consentInformation_(consentInformation) {}

void VeyraLoadingScreenPresenter::OnViewReady() {
    VeyraBaseScreenPresenter::OnViewReady();
    View().LoadingText = GetLoadingText();
    // Not awaited: the text is already set, and the view opens while OnViewReady returns.
    OpenViewAsync();
}

Task<> VeyraLoadingScreenPresenter::BindData() {
    // A screen that opens itself is bound again by whoever else opens it.
    if (startSeconds_) return {};
    // Doubles as the mark that binding has begun, so it is set before any work starts. A second
    // binding would otherwise subscribe again and run the start-up twice.
    startSeconds_ = RealSeconds();

    ShowFirstBannerAd(kivo::BannerLoadStrategy::Instantiate);
    // A failed ad counts as a closed one. Without the second subscription, an ad that was opened
    // but failed to show could keep WaitForAoa waiting. Both are in place before StartUp begins,
    // so an early signal is not missed.
    constexpr auto kOnClosed = &VeyraLoadingScreenPresenter::OnAOAClosedHandler;
    subscriptions_.Subscribe<kivo::AppOpenFullScreenContentClosedSignal>(signalBus_, {this, kOnClosed});
    subscriptions_.Subscribe<kivo::AppOpenFullScreenContentFailedSignal>(signalBus_, {this, kOnClosed});
    // Not awaited, so the binding ends at once and the view can show progress while the work goes
    // on.
    StartUp();
    return {};
}

void VeyraLoadingScreenPresenter::Dispose() {
    VeyraBaseScreenPresenter::Dispose();
    subscriptions_.Clear();
}

Task<> VeyraLoadingScreenPresenter::StartUp() {
    engine::SceneObject& objectPoolContainer = engine::CreateObject("objectPoolContainer");
    // The pooled audio sources are created under this object, so it must survive the change from
    // the loading scene.
    engine::KeepAcrossScenes(objectPoolContainer);
    try {
        co_await engine::WhenAll({
            TrackProgress(objectPoolManager_.CreatePool(std::string(kivo::AudioService::AudioSourceKey),
                                                        kPooledAudioSources, objectPoolContainer)),
            PreloadLabelAssets<engine::Sprite>(kSpriteLabel),
            PreloadLabelAssets<engine::ObjectTemplate>(kTemplateLabel),
            Preload(),
            TrackProgress(WaitForAoa()),
            LoadData(),
        });
        // Runs after the whole group above has succeeded; a failure in the group skips both this
        // and the scene change.
        co_await OnLoadingCompleted();
        co_await LoadNextScene();
    } catch (...) {
        logger_.Exception(std::current_exception());
        // The log entry comes first, because without a view there is nowhere to show the message.
        if (HasView()) View().ShowFailure(engine::MessageOf(std::current_exception()));
    }
}

Task<> VeyraLoadingScreenPresenter::LoadData() {
    // Tables and records load independently, so neither of their own hooks may rely on the other.
    // The hook below is the first point where both are ready.
    co_await engine::WhenAll({LoadTables(), LoadRecords()});
    co_await OnBlueprintAndUserDataLoaded();
}

Task<> VeyraLoadingScreenPresenter::LoadTables() {
    // Both signals are subscribed to before the loading starts, so progress reported early is
    // counted.
    TrackProgress<kivo::LoadBlueprintDataProgressSignal>();
    TrackProgress<kivo::ReadBlueprintProgressSignal>();
    co_await blueprintManager_.LoadBlueprint();
    co_await OnBlueprintLoaded();
}

Task<> VeyraLoadingScreenPresenter::LoadRecords() {
    co_await TrackProgress(userDataManager_.LoadUserData());
    co_await OnUserDataLoaded();
}

// Ends when no consent request is running and the ad is dealt with. If an ad has opened, it must
// close; if not, the waiting time must run out. With a limit of 5 seconds and no ad, the wait ends
// just after 5, or later if consent is still being requested. An ad that opens within the limit
// switches the test to IsClosedFirstOpen, however long it stays up.
Task<> VeyraLoadingScreenPresenter::WaitForAoa() {
    const double start = RealSeconds();
    co_await engine::WaitUntil([this, start] {
        const bool isAdOver = adService_.IsOpenedAOAFirstOpen()
                                  ? IsClosedFirstOpen
                                  : RealSeconds() - start > adService_.LoadingTimeToShowAOA();
        return isAdOver && !consentInformation_.IsRequestingConsent();
    });
}

Task<> VeyraLoadingScreenPresenter::LoadNextScene() {
    // The shared pointer has to be cast down because shared_from_this returns a base type. The
    // presenter must therefore be owned by a shared pointer.
    return ChangeScene(engine::WholeRun(),
                       std::static_pointer_cast<VeyraLoadingScreenPresenter>(shared_from_this()));
}

// A coroutine keeps its parameters in its frame, so self holds the presenter alive until the last
// step. Being static, it has no bare this to rely on.
Task<> VeyraLoadingScreenPresenter::ChangeScene(engine::Lifetime,
                                                std::shared_ptr<VeyraLoadingScreenPresenter> self) {
    // Set by hand, because the scene is loaded through the asset service and not through the scene
    // director.
    kivo::SceneDirector::CurrentSceneName() = self->NextSceneName();
    // The bar is completed before the load starts, while there is still a view to show it.
    if (self->HasView()) co_await self->View().CompleteLoading();

    const double sceneStart = RealSeconds();
    self->lastingBus_->Fire<kivo::StartLoadingNewSceneSignal>();
    // Loading is bracketed by the two signals, so listeners hear of the finish only after a
    // successful load; an exception skips what follows.
    co_await self->TrackProgress(self->LoadSceneAsync());
    self->lastingBus_->Fire<kivo::FinishLoadingNewSceneSignal>();
    self->ReportDuration("Loading Main Scene Time", "LoadingMainSceneTime", sceneStart);

    self->ShowFirstBannerAd(kivo::BannerLoadStrategy::AfterLoading);
    self->OnAfterLoading();
    // Counts from the binding, so it includes the start-up tasks and OnAfterLoading. If no binding
    // took place, it falls back to the start of the scene load.
    self->ReportDuration("Game Loading Time", "GameLoadingTime", self->startSeconds_.value_or(sceneStart));

    // Left to the end, when the next scene is in place and assets that served only the loading
    // screen can be released.
    engine::Assets().UnloadUnused();
    kivo::GCUtils::ForceGCWithLOH();
}

// Called at both stages, during binding and after the scene change. The configured strategy
// matches one of them at most, so the banner is not requested twice.
void VeyraLoadingScreenPresenter::ShowFirstBannerAd(kivo::BannerLoadStrategy strategy) {
    if (adService_.BannerLoadStrategy() == strategy) adService_.ShowBannerAd();
}

kivo::AssetHandle<kivo::SceneInstance> VeyraLoadingScreenPresenter::LoadSceneAsync() {
    return gameAssets_.LoadSceneAsync(NextSceneName());
}

void VeyraLoadingScreenPresenter::ReportDuration(std::string_view caption, std::string eventName,
                                                 double startSeconds) {
    // The cast drops the fraction: 1.2345 seconds is reported as 1234.
    const auto milliseconds = static_cast<std::int64_t>((RealSeconds() - startSeconds) * 1000);
    engine::LogInfo(fmt::format("{}: {}ms", caption, milliseconds));
    analyticServices_.Track(
        kivo::CustomEvent{.EventName = std::move(eventName),
                          .EventProperties = kivo::AnalyticValues{{"timeMilis", milliseconds}}});
}

Task<> VeyraLoadingScreenPresenter::TrackProgress(Task<> task) {
    // The step is counted before the work can finish, so the total already includes it when
    // Advance runs.
    ++loadingSteps_;
    // Watches the task on the side. The caller gets the same task back and so sees its failure,
    // while the bar just gains no step.
    AdvanceAfter(task);
    return task;
}

Task<> VeyraLoadingScreenPresenter::TrackAll(const std::vector<kivo::AnyAssetHandle>& handles) {
    std::vector<Task<>> loads;
    // A step per handle; an empty list adds none, and the combined task then has nothing to wait
    // for.
    for (const kivo::AnyAssetHandle& handle : handles) loads.push_back(TrackProgress(handle));
    return engine::WhenAll(std::move(loads));
}

Task<> VeyraLoadingScreenPresenter::AdvanceAfter(Task<> task) {
    if (co_await task.Ended() == engine::TaskStatus::Succeeded) Advance(1);
}

// Turns a percentage written by a signal, possibly on another thread, into progress on the frame
// loop. It counts as one step in total and ends when the value reaches 1, where onFull removes the
// subscription.
Task<> VeyraLoadingScreenPresenter::Follow(std::shared_ptr<std::atomic<float>> percent,
                                           engine::Callback<> onFull) {
    ++loadingSteps_;
    for (float counted = 0; counted < 1;) {
        co_await engine::NextFrame();
        const float latest = *percent;
        // Adds just the change since the last frame: readings of 0.25, 0.6 and 1 add 0.25, 0.35
        // and 0.4, which make one step. Reports between two frames merge into the latest.
        Advance(latest - std::exchange(counted, latest));
    }
    onFull();
}

void VeyraLoadingScreenPresenter::Advance(float steps) {
    // With 2 of 4 steps done the bar stands at 0.5. A fifth step would make the fraction 0.4, so
    // the bar waits at 0.5 until the work catches up.
    loadingProgress_ += steps;
    // Steps that are added later lower the fraction, but the bar never goes back.
    if (HasView())
        View().Progress = std::max(View().Progress, loadingProgress_ / static_cast<float>(loadingSteps_));
}

}  // namespace veyra
