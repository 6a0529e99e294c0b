#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reactive.h"
#include "engine/core/type_of.h"
#include "framework/injection/lifecycle.h"
#include "framework/screens/root_ui_canvas.h"
#include "framework/screens/screen_signals.h"
#include "framework/signals/subscription_bag.h"

namespace kivo {

class IGameAssets;
class ILogService;

/// Owns the screens and popups of the running scene: one presenter and view for each presenter class, and a
/// stack of those shown. A screen hides the one under it, and a popup only overlaps it.
class IScreenManager : public engine::Owner {
public:
    virtual ~IScreenManager() = default;

    /// The top of the stack. It passes through empty whenever the top closes.
    virtual engine::Reactive<ScreenPresenterPtr>& CurrentActiveScreen() = 0;
    /// Throws if the scene has none.
    virtual RootUICanvas& GetRootUICanvas() = 0;
    engine::Transform& CurrentRootScreen() { return GetRootUICanvas().RootUIShowTransform(); }
    engine::Transform& CurrentHiddenRoot() { return GetRootUICanvas().RootUIClosedTransform(); }
    engine::Transform& CurrentOverlayRoot() { return GetRootUICanvas().RootUIOverlayTransform(); }

    /// Makes the presenter and its view at the first request. A scene change cancels a request under way.
    virtual engine::Task<ScreenPresenterPtr> GetScreen(const engine::Type& presenterType) = 0;
    template <class TPresenter>
    engine::Task<std::shared_ptr<TPresenter>> GetScreen() {
        co_return std::static_pointer_cast<TPresenter>(co_await GetScreen(engine::TypeOf<TPresenter>()));
    }

    /// Ends when the intro has played.
    template <class TPresenter>
    engine::Task<std::shared_ptr<TPresenter>> OpenScreen() {
        auto presenter = co_await GetScreen<TPresenter>();
        if (Exists(presenter.get(), engine::TypeId::Of<TPresenter>())) co_await presenter->OpenViewAsync();
        co_return presenter;
    }
    template <class TPresenter>
    engine::Task<std::shared_ptr<TPresenter>> OpenScreen(std::shared_ptr<typename TPresenter::Model> model) {
        auto presenter = co_await GetScreen<TPresenter>();
        if (Exists(presenter.get(), engine::TypeId::Of<TPresenter>())) {
            presenter->SetViewParent(&RootFor(*presenter));
            co_await presenter->OpenView(std::move(model));
        }
        co_return presenter;
    }

    virtual engine::Task<> CloseCurrentScreen() = 0;
    /// Closes the overlay popups at the top of the stack, but never its bottom entry.
    virtual engine::Task<> CloseAllLastOverlayScreenAsync() = 0;
    void CloseAllScreen() { CloseAllScreenAsync(); }
    virtual engine::Task<> CloseAllScreenAsync() = 0;
    /// Disposes the open presenters and forgets them all; their views go with the scene.
    virtual void CleanUpAllScreen() = 0;

protected:
    static bool CheckPopupIsOverlay(const IScreenPresenter& presenter);
    engine::Transform& RootFor(const IScreenPresenter& presenter);

private:
    static bool Exists(const IScreenPresenter* presenter, engine::TypeId type);
};

class ScreenManager final : public IScreenManager,
                            public ITickable,
                            public IInitializable,
                            public engine::IDisposable {
public:
    ScreenManager(SignalBus& signalBus, ILogService& logger, IGameAssets& gameAssets);

    engine::Reactive<ScreenPresenterPtr>& CurrentActiveScreen() override { return currentActiveScreen_; }
    RootUICanvas& GetRootUICanvas() override;
    engine::Task<ScreenPresenterPtr> GetScreen(const engine::Type& presenterType) override;
    engine::Task<> CloseCurrentScreen() override;
    engine::Task<> CloseAllLastOverlayScreenAsync() override;
    engine::Task<> CloseAllScreenAsync() override;
    void CleanUpAllScreen() override;

    void Tick() override;
    void Initialize() override {}
    void Dispose() override { subscriptions_.Clear(); }

    /// Lets the back key close the top screen, or offer to quit from the last one.
    void EnableBackToClose(bool enable) { enableBackToClose_ = enable; }

private:
    engine::Task<ScreenPresenterPtr> Create(engine::Lifetime scene, engine::Lifetime scope,
                                            ScreenPresenterPtr presenter);
    void OnShowScreen(const ScreenShowSignal& signal);
    void OnCloseScreen(const ScreenCloseSignal& signal);
    void OnManualInitScreen(const ManualInitScreenSignal& signal);
    void OnDestroyScreen(const ScreenSelfDestroyedSignal& signal);
    void OnPopupBlurBgShowed();
    void ForgetDropped();
    void OfferToQuit();

    ILogService& logger_;
    IGameAssets& gameAssets_;
    SubscriptionBag subscriptions_;
    /// The top is the last.
    std::vector<ScreenPresenterPtr> activeScreens_;
    engine::OrderedMap<engine::TypeId, ScreenPresenterPtr> typeToLoadedScreenPresenter_;
    /// An entry that has ended no longer counts.
    std::unordered_map<engine::TypeId, engine::Task<ScreenPresenterPtr>> typeToPendingScreen_;
    engine::LifetimeSource creations_;
    engine::Reactive<ScreenPresenterPtr> currentActiveScreen_;
    ScreenPresenterPtr previousActiveScreen_;
    engine::Handle<RootUICanvas> rootUICanvas_;
    bool enableBackToClose_ = false;

    DESCRIBE(ScreenManager, (IScreenManager, ITickable, IInitializable, IDisposable))
};

}  // namespace kivo
