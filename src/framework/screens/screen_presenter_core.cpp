/*
 * Drives a presenter through attaching, opening, closing, hiding and destroying its view. Each
 * step changes the status before it fires signals or plays an animation, so that listeners and
 * overlapping calls see the new state. SetView must come before any open, since the later steps
 * use the view it stores.
 */
#include "framework/screens/screen_presenter_core.h"

#include "engine/core/errors.h"
#include "framework/screens/screen_helper.h"
#include "framework/screens/screen_signals.h"

namespace kivo {

template <class Signal>
void ScreenPresenterCore::Announce() {
    signalBus_.Fire(Signal{shared_from_this()});
}

void ScreenPresenterCore::SetView(IUIView& viewInstance) {
    Attach(&viewInstance);
}

engine::Task<> ScreenPresenterCore::Attach(IUIView* viewInstance) {
    auto* view = dynamic_cast<BaseView*>(viewInstance);
    if (!view || !Accepts(*view)) {
        throw engine::ArgumentError("{} is not a {}", engine::ShortName(typeid(*viewInstance)),
                                    ViewTypeName());
    }
    view_ = view;
    // The view holds a share of its presenter, so the presenter cannot die first and can still
    // announce the view's death.
    view->KeepAlive(shared_from_this());
    screenId_ = ScreenHelper::GetScreenId(ViewTypeName());
    // A view that dies while it is awaited also ends the wait, hence the second check before
    // OnViewReady.
    co_await engine::WaitUntil([this] { return !view_ || view_->IsReadyToUse(); });
    if (view_) OnViewReady();
}

void ScreenPresenterCore::SetViewParent(engine::Transform* parent) {
    if (!parent) return logger_.LogWithColor("is null", engine::Color{0, 1, 0});
    // The roots all cover the canvas, so the same local place is the same place on the screen.
    if (view_) view_->GetTransform().SetParent(parent, engine::Keep::Local);
}

engine::Handle<engine::Transform> ScreenPresenterCore::CurrentTransform() const {
    return view_ ? &view_->GetTransform() : nullptr;
}

engine::Task<> ScreenPresenterCore::OpenViewAsync() {
    co_await BindData();
    // Opening an open screen binds its data again, but neither announces it nor replays the intro.
    if (screenStatus_ == ScreenStatus::Opened) co_return;
    screenStatus_ = ScreenStatus::Opened;
    ++timesOpened_;
    Announce<ScreenShowSignal>();
    if (IsPopup()) {
        Announce<PopupShowedSignal>();
        co_await engine::EndOf(engine::Phase::EndOfFrame);
    }
    // Listeners, or the frame a popup waits, may have closed or hidden it meanwhile.
    if (screenStatus_ == ScreenStatus::Opened) co_await view_->Open();
}

engine::Task<> ScreenPresenterCore::CloseViewAsync() {
    if (screenStatus_ == ScreenStatus::Closed) co_return;
    screenStatus_ = ScreenStatus::Closed;
    const int opening = timesOpened_;
    co_await view_->Close();
    // If the first opening is closed and reopened during its outro, the count goes from 1 to 2,
    // and this older close stops without disposing the new binding. The status would not do: a
    // second close sets it to Closed again.
    if (opening != timesOpened_) co_return;
    if (IsPopup()) Announce<PopupHiddenSignal>();
    Announce<ScreenCloseSignal>();
    Dispose();
}

void ScreenPresenterCore::HideView() {
    if (screenStatus_ == ScreenStatus::Hide || screenStatus_ == ScreenStatus::Destroyed) return;
    screenStatus_ = ScreenStatus::Hide;
    view_->Hide();
    if (IsPopup()) Announce<PopupHiddenSignal>();
    Dispose();
}

void ScreenPresenterCore::DestroyView() {
    // The status is swapped first, so a repeated call returns here.
    if (std::exchange(screenStatus_, ScreenStatus::Destroyed) == ScreenStatus::Destroyed || !view_) return;
    Dispose();
    view_->DestroySelf();
}

void ScreenPresenterCore::OnOverlap(bool isOverlap) {
    logger_.Log(fmt::format("OnOverLap: {} - {}", isOverlap ? "True" : "False", screenId_));
}

void ScreenPresenterCore::OnViewReady() {
    view_->ViewDidDestroy.Add({this, &ScreenPresenterCore::OnViewDestroyed});
}

void ScreenPresenterCore::OnViewDestroyed() {
    Announce<ScreenSelfDestroyedSignal>();
}

}  // namespace kivo
