/*
 * Swaps the running scene for another while a curtain hides the change. Initialize starts loading
 * the curtain, and OpenScene hands it to Change, a static task that gets all it needs as arguments
 * and so never touches the service, which goes with the old scene.
 */
#include "game/scene_change/change_scene_services.h"

#include "framework/screens/scene_director.h"
#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"
#include "game/app/game_constants.h"
#include "game/scene_change/transition_scene.h"
#include "template/creative/creative_signals.h"

namespace drivlo {
namespace {

constexpr double kSettleSeconds = 0.1;

/// Shared by the services of the two scenes.
struct SceneChange {
    /// Alive for as long as a change is under way.
    engine::Lifetime underWay;
};

}  // namespace

void ChangeSceneServices::Initialize() {
    transitionScene_ = CreateTransition();
    signalBus_->Subscribe<veyra::ChangeLevelCreativeSignal>({this, [this] { OpenScene(kMainScene); }});
}

engine::Task<> ChangeSceneServices::OpenScene(std::string nameScene) {
    if (engine::System<SceneChange>().underWay.IsAlive()) return {};
    // WholeRun, and not this service's own lifetime, lets the task carry on after the service is
    // gone.
    return Change(engine::WholeRun(), std::move(nameScene), transitionScene_, &gameAssets_, signalBus_);
}

ChangeSceneServices::Curtain ChangeSceneServices::CreateTransition() {
    const auto curtain =
        co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(NameObjectTemplate::TransitionScene);
    co_return engine::Instantiate(*curtain).RequireComponent<TransitionScene>();
}

engine::Task<> ChangeSceneServices::Change(engine::Lifetime, std::string nameScene, Curtain curtain,
                                           kivo::IGameAssets* gameAssets,
                                           std::shared_ptr<kivo::SignalBus> signalBus) {
    // Ends with the coroutine, whether by return or by exception, so underWay needs no reset.
    const engine::LifetimeSource change;
    engine::System<SceneChange>().underWay = change.Get();
    // Read first, so that a scene that is missing or broken costs the player nothing.
    const auto scene = engine::Assets().Load<engine::ObjectTemplate>(nameScene);

    engine::Handle<TransitionScene> transition;
    // Waiting on Ended does not rethrow a failed load: the transition then stays empty, and the
    // scene changes without a curtain.
    if (co_await curtain.Ended() == engine::TaskStatus::Succeeded) transition = curtain.Result();
    if (transition) {
        // The curtain has to outlast the old scene to be closed over the new one.
        engine::KeepAcrossScenes(transition->Object());
        co_await transition->Open();
    }

    gameAssets->UnloadUnusedAssets(engine::GetWorld().ActiveScene().Name());
    // Set before the signal, so that its listeners already read the new name.
    kivo::SceneDirector::CurrentSceneName() = nameScene;
    signalBus->Fire<kivo::StartLoadingNewSceneSignal>();
    co_await gameAssets->LoadSceneAsync(nameScene);
    signalBus->Fire<kivo::FinishLoadingNewSceneSignal>();

    if (!transition) co_return;
    // Gives the new scene a tenth of a second before the curtain starts to close.
    co_await engine::Delay(kSettleSeconds);
    co_await transition->Close();
    engine::Destroy(transition->Object());
}

}  // namespace drivlo
