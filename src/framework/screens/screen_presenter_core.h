#pragma once

#include <string>
#include <string_view>

#include "framework/logging/log_service.h"
#include "framework/screens/base_view.h"
#include "framework/screens/screen_presenter.h"
#include "framework/signals/signal_bus.h"

namespace kivo {

/// All of a presenter's life that does not depend on the class of its view. Derive from BaseScreenPresenter
/// or BasePopupPresenter.
class ScreenPresenterCore : public IScreenPresenter {
public:
    void SetView(IUIView& viewInstance) final;

    const std::string& ScreenId() const final { return screenId_; }
    bool IsClosePrevious() const override { return isClosePrevious_; }
    ScreenStatus GetScreenStatus() const final { return screenStatus_; }
    bool IsPopup() const override { return false; }

    void SetViewParent(engine::Transform* parent) final;
    engine::Transform* GetViewParent() const final { return CurrentTransform()->Parent(); }
    engine::Handle<engine::Transform> CurrentTransform() const final;
    int ViewSiblingIndex() const final { return CurrentTransform()->SiblingIndex(); }
    void SetViewSiblingIndex(int index) final { CurrentTransform()->SetSiblingIndex(index); }

    /// Binds, and unless it is open already, announces itself and plays the intro.
    engine::Task<> OpenViewAsync() override;
    /// Plays the outro, announces the close and disposes, unless it has been opened again meanwhile.
    engine::Task<> CloseViewAsync() override;
    void CloseView() override { CloseViewAsync(); }
    void HideView() override;
    void DestroyView() override;
    void OnOverlap(bool isOverlap) override;
    /// Releases what BindData took: after every close and hide, and at a scene change.
    void Dispose() override {}

    bool HasView() const { return static_cast<bool>(view_); }
    BaseView& AnyView() const { return *view_; }

protected:
    ScreenPresenterCore(SignalBus& signalBus, ILogService& logger) : signalBus_(signalBus), logger_(logger) {}

    /// Once for each view. An override calls this too, or the manager never hears of the view's death.
    virtual void OnViewReady();
    virtual void OnViewDestroyed();

    SignalBus& signalBus_;
    ILogService& logger_;
    bool isClosePrevious_ = false;
    ScreenStatus screenStatus_ = ScreenStatus::Closed;

private:
    virtual bool Accepts(const BaseView& view) const = 0;
    virtual std::string_view ViewTypeName() const = 0;

    engine::Task<> Attach(IUIView* viewInstance);
    template <class Signal>
    void Announce();

    engine::Handle<BaseView> view_;
    std::string screenId_;
    int timesOpened_ = 0;

    DESCRIBE(ScreenPresenterCore, (IScreenPresenter))
};

}  // namespace kivo
