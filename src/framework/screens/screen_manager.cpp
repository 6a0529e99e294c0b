/*
 * Creates, caches and stacks the screens of the current scene. GetScreen returns one presenter per
 * class, from the cache, from a creation under way, or from a new one. Presenters report showing,
 * closing and destruction through signals, and the handlers here update the stack, the current and
 * previous screen, and the parents of the views. The last entry of activeScreens_ is the top
 * screen. When a scene load starts, everything is dropped, so no presenter is carried into the
 * next scene.
 */
#include "framework/screens/screen_manager.h"

#include "engine/core/console.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "framework/assets/game_assets.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/notice/notification_popup.h"

namespace kivo {
namespace {

// Gives the presenter's concrete class, which is the key of the loaded and pending maps.
const engine::Type& ClassOf(const IScreenPresenter& presenter) {
    return *engine::RefTo(presenter).MostDerived().type;
}

const std::string& ViewKeyOf(const IScreenPresenter& presenter) {
    const engine::Type& type = ClassOf(presenter);
    // A class's own list holds the nearest declaration, whichever of the two kinds it is.
    for (const std::any& marker : type.attributes) {
        if (const auto* info = std::any_cast<ScreenInfoAttribute>(&marker))
            return info->AddressableScreenPath;
        if (const auto* info = std::any_cast<PopupInfoAttribute>(&marker)) return info->AddressableScreenPath;
    }
    throw engine::InvalidOperationError("{} has no ScreenInfoAttribute", type.Name());
}

}  // namespace

bool IScreenManager::CheckPopupIsOverlay(const IScreenPresenter& presenter) {
    // A popup without a PopupInfoAttribute counts as not an overlay and goes under the ordinary
    // root.
    const auto* info = ClassOf(presenter).FindAttribute<PopupInfoAttribute>();
    return presenter.IsPopup() && info && info->IsOverlay;
}

engine::Transform& IScreenManager::RootFor(const IScreenPresenter& presenter) {
    return CheckPopupIsOverlay(presenter) ? CurrentOverlayRoot() : CurrentRootScreen();
}

bool IScreenManager::Exists(const IScreenPresenter* presenter, engine::TypeId type) {
    if (!presenter) engine::LogError(fmt::format("The {} screen does not exist", type.Name()));
    return presenter != nullptr;
}

ScreenManager::ScreenManager(SignalBus& signalBus, ILogService& logger, IGameAssets& gameAssets)
    : logger_(logger), gameAssets_(gameAssets) {
    subscriptions_.Subscribe<StartLoadingNewSceneSignal>(signalBus, {this, &ScreenManager::CleanUpAllScreen});
    subscriptions_.Subscribe<ScreenShowSignal>(signalBus, {this, &ScreenManager::OnShowScreen});
    subscriptions_.Subscribe<ScreenCloseSignal>(signalBus, {this, &ScreenManager::OnCloseScreen});
    subscriptions_.Subscribe<ManualInitScreenSignal>(signalBus, {this, &ScreenManager::OnManualInitScreen});
    subscriptions_.Subscribe<ScreenSelfDestroyedSignal>(signalBus, {this, &ScreenManager::OnDestroyScreen});
    subscriptions_.Subscribe<PopupBlurBgShowedSignal>(signalBus, {this, &ScreenManager::OnPopupBlurBgShowed});
}

RootUICanvas& ScreenManager::GetRootUICanvas() {
    // The handle becomes empty when its canvas goes with the old scene, so the next call looks up
    // the new one.
    if (!rootUICanvas_) rootUICanvas_ = engine::GetWorld().FindComponent<RootUICanvas>();
    if (!rootUICanvas_) throw engine::NotFoundError("The scene has no RootUICanvas");
    return *rootUICanvas_;
}

engine::Task<ScreenPresenterPtr> ScreenManager::GetScreen(const engine::Type& presenterType) {
    // Dropped presenters are cleared first, so that the cache does not hand out a dead one.
    ForgetDropped();
    if (typeToLoadedScreenPresenter_.contains(presenterType.id)) {
        return engine::FromResult(typeToLoadedScreenPresenter_.at(presenterType.id));
    }
    // For a class not asked for before, the index operator adds an empty task. That counts as
    // done, so control goes on to create the presenter. Requests made during a creation share its
    // task and do not build a second view.
    if (!typeToPendingScreen_[presenterType.id].IsDone()) return typeToPendingScreen_[presenterType.id];

    const auto presenter = GetCurrentContainer().Instantiate(presenterType).As<IScreenPresenter>();
    if (!presenter)
        throw engine::ArgumentError("{} is not described as a screen presenter", presenterType.Name());
    const auto creation = Create(creations_.Get(), presenter->GetLifetime(), presenter);
    // A creation that has already finished needs no entry: its presenter is in the loaded map, or
    // it failed and the next request should try again.
    if (!creation.IsDone()) typeToPendingScreen_[presenterType.id] = creation;
    return creation;
}

// The two unnamed lifetimes bind the coroutine to the current scene's creations, which
// CleanUpAllScreen renews, and to the presenter itself.
engine::Task<ScreenPresenterPtr> ScreenManager::Create(engine::Lifetime, engine::Lifetime,
                                                       ScreenPresenterPtr presenter) {
    const std::string& key = ViewKeyOf(*presenter);
    const auto loading = gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(key);
    // The library keeps a failed load on file, which would fail every later request too.
    if (co_await AnyAssetHandle(loading).ToTask().Ended() == engine::TaskStatus::Failed)
        gameAssets_.ReleaseAsset(key);
    // A failed load throws here, after its key has been released, and the error reaches whoever
    // asked for the screen.
    const auto viewTemplate = co_await loading;

    const engine::TypeId type = ClassOf(*presenter).id;
    typeToPendingScreen_.erase(type);
    engine::SceneObject& view = engine::Instantiate(*viewTemplate, {.parent = &RootFor(*presenter)});
    // Cached first: a presenter may open itself as soon as it has its view.
    typeToLoadedScreenPresenter_.insert_or_assign(type, presenter);
    try {
        presenter->SetView(view.RequireComponent<IScreenView>());
    } catch (...) {
        // Undoes both the caching and the view, so a later request starts afresh instead of
        // getting a presenter without a view.
        typeToLoadedScreenPresenter_.erase(type);
        engine::Destroy(view);
        throw;
    }
    co_return presenter;
}

engine::Task<> ScreenManager::CloseCurrentScreen() {
    // The copied pointer keeps the presenter alive if closing takes it off the stack at once.
    return activeScreens_.empty() ? engine::Task<>()
                                  : ScreenPresenterPtr(activeScreens_.back())->CloseViewAsync();
}

engine::Task<> ScreenManager::CloseAllLastOverlayScreenAsync() {
    if (activeScreens_.empty() || !CheckPopupIsOverlay(*activeScreens_.back())) return {};
    // A close without an outro changes the stack at once.
    const std::vector<ScreenPresenterPtr> stack = activeScreens_;
    std::vector<engine::Task<>> closes;
    // Goes down from the top and stops at the first screen that is not an overlay, or at the
    // bottom one. With Home, A, B, where A and B are overlays, it closes B and then A; with just A
    // and B it closes B alone.
    for (std::size_t i = stack.size() - 1; i > 0 && CheckPopupIsOverlay(*stack[i]); --i) {
        closes.push_back(stack[i]->CloseViewAsync());
    }
    currentActiveScreen_.Set(activeScreens_.back());
    previousActiveScreen_ = nullptr;
    return engine::WhenAll(std::move(closes));
}

engine::Task<> ScreenManager::CloseAllScreenAsync() {
    std::vector<engine::Task<>> closes;
    // The stack is emptied before any screen closes. OnCloseScreen then finds no top screen and
    // does not reopen the one below.
    for (const ScreenPresenterPtr& screen : std::exchange(activeScreens_, {})) {
        closes.push_back(screen->CloseViewAsync());
    }
    currentActiveScreen_.Set(nullptr);
    previousActiveScreen_ = nullptr;
    return engine::WhenAll(std::move(closes));
}

void ScreenManager::CleanUpAllScreen() {
    // Ends the creations under way, which would otherwise put views of the old scene's screens
    // into the new one.
    creations_.Renew();
    typeToPendingScreen_.clear();
    activeScreens_.clear();
    currentActiveScreen_.Set(nullptr);
    previousActiveScreen_ = nullptr;
    // The map is emptied first, so anything that disposing sets off cannot change it during the
    // loop.
    for (const auto& [type, presenter] : std::exchange(typeToLoadedScreenPresenter_, {})) {
        // Read before Drop, because a dropped presenter would not count as open.
        const bool isOpen = presenter->GetScreenStatus() == ScreenStatus::Opened && !presenter->IsDropped();
        presenter->Drop();
        // A failure is logged, so one presenter cannot keep the others from being cleaned up.
        if (isOpen) engine::LogFailureOf([&] { presenter->Dispose(); });
    }
}

void ScreenManager::Tick() {
    if (!enableBackToClose_ || !engine::System<engine::Input>().WasBackPressed()) return;
    // Back closes the top screen while another lies below it. The last screen stays, and the
    // player is asked about quitting instead.
    if (activeScreens_.size() > 1) {
        engine::LogInfo("Close last screen");
        CloseCurrentScreen();
    } else {
        engine::LogInfo("Show popup confirm quit app");
        OfferToQuit();
    }
}

void ScreenManager::OnShowScreen(const ScreenShowSignal& signal) {
    const ScreenPresenterPtr& shown = signal.ScreenPresenter;
    if (shown->IsDropped()) return;
    ForgetDropped();
    // Taken before the current screen changes. The local copy also keeps the previous presenter
    // alive while it is closed or hidden below.
    const ScreenPresenterPtr previous = previousActiveScreen_ = currentActiveScreen_.Value();
    currentActiveScreen_.Set(shown);
    shown->SetViewParent(&RootFor(*shown));
    // A screen shown again moves to the top without a second entry: showing A in A, B, C gives B,
    // C, A.
    std::erase(activeScreens_, shown);
    activeScreens_.push_back(shown);

    // The current screen may be one whose view has died.
    if (!previous || previous == shown || !previous->CurrentTransform()) return;
    // The previous screen is closed if the new one asks for that, stays visible but overlapped
    // under a popup, and is hidden under a full screen.
    if (shown->IsClosePrevious()) {
        previous->CloseViewAsync();
        // Cleared so that a blur background shown later does not hide a screen that is being
        // closed.
        previousActiveScreen_ = nullptr;
    } else if (shown->IsPopup()) {
        previous->OnOverlap(true);
    } else {
        previous->HideView();
    }
}

void ScreenManager::OnCloseScreen(const ScreenCloseSignal& signal) {
    const ScreenPresenterPtr& closed = signal.ScreenPresenter;
    if (!closed || closed->IsDropped()) return;
    const bool wasTop = !activeScreens_.empty() && activeScreens_.back() == closed;
    // With no current screen, the OnShowScreen call below finds no previous one and so does not
    // act on the screen that is closing.
    if (wasTop) currentActiveScreen_.Set(nullptr);
    std::erase(activeScreens_, closed);

    if (wasTop && !activeScreens_.empty()) {
        const ScreenPresenterPtr top = activeScreens_.back();
        // A top screen that is still open was merely covered, so it is made current again and told
        // that the overlap is over. A hidden one has to be opened anew.
        if (top->GetScreenStatus() == ScreenStatus::Opened) {
            OnShowScreen({top});
            top->OnOverlap(false);
        } else if (top->GetScreenStatus() != ScreenStatus::Closed) {
            // A closed one is in its own outro, which opening it would call off.
            top->OpenViewAsync();
        }
    }
    closed->SetViewParent(&CurrentHiddenRoot());
}

void ScreenManager::OnManualInitScreen(const ManualInitScreenSignal& signal) {
    ForgetDropped();
    const ScreenPresenterPtr& presenter = signal.ScreenPresenter;
    // A presenter class that is already loaded keeps its first presenter, and the signal is
    // ignored.
    if (!typeToLoadedScreenPresenter_.try_emplace(ClassOf(*presenter).id, presenter).second) return;

    const std::string& key = ViewKeyOf(*presenter);
    // The view is already part of the scene, so it is found by its key under the show root instead
    // of being loaded.
    const engine::Transform* view = CurrentRootScreen().Find(key);
    if (!view) return logger_.Error("The " + key + " object may be not instantiated in the RootUICanvas!!!");
    presenter->SetView(view->RequireComponent<IScreenView>());
    if (signal.IncludingBindData) presenter->BindData();
}

void ScreenManager::OnDestroyScreen(const ScreenSelfDestroyedSignal& signal) {
    signal.ScreenPresenter->Drop();
    ForgetDropped();
}

void ScreenManager::OnPopupBlurBgShowed() {
    // There may be no previous screen, for instance after a popup that closed it.
    if (previousActiveScreen_) previousActiveScreen_->HideView();
}

void ScreenManager::ForgetDropped() {
    if (previousActiveScreen_ && previousActiveScreen_->IsDropped()) previousActiveScreen_ = nullptr;
    std::erase_if(activeScreens_, [](const ScreenPresenterPtr& screen) { return screen->IsDropped(); });
    // The types are gathered first because erasing inside the loop would invalidate its iterator.
    std::vector<engine::TypeId> dropped;
    for (const auto& [type, presenter] : typeToLoadedScreenPresenter_) {
        if (presenter->IsDropped()) dropped.push_back(type);
    }
    for (const engine::TypeId type : dropped) typeToLoadedScreenPresenter_.erase(type);
}

void ScreenManager::OfferToQuit() {
    // The quit request hangs on OkNoticeAction alone, so the other buttons do not quit.
    OpenScreen<NotificationPopupPresenter>(std::make_shared<NotificationPopupModel>(NotificationPopupModel{
        .Title = "Are you sure?",
        .Content = "Do you really want to quit?",
        .Type = NotificationType::Option,
        .OkNoticeAction = {this, [] { engine::System<engine::Device>().RequestQuit(); }},
    }));
}

}  // namespace kivo
