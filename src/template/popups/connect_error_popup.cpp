/*
 * Runs the reconnect popup: binding shows the error state, and a click starts a polling loop that
 * ends in success or back in the error state. The attempts share one lifetime source, which
 * binding renews and which success or disposal ends.
 */
#include "template/popups/connect_error_popup.h"

#include "engine/core/engine.h"
#include "template/device/internet_service.h"

namespace veyra {
namespace {

constexpr double kFirstCheckSeconds = 0.9;
constexpr double kCheckIntervalSeconds = 1;

// Real time keeps running while the time scale is 0, which is how VeyraNoInternetService may pause
// the game under this popup.
double RealSeconds() {
    return engine::Time().Seconds(engine::TimeBase::Real);
}

}  // namespace

void VeyraConnectErrorPresenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    // The lifetime is fetched at the click, not when the handler is added, because BindData renews
    // it.
    View().Reconnect->onClick.Add({this, [this] { Reconnect(attempts_.Get()); }});
}

engine::Task<> VeyraConnectErrorPresenter::BindData(std::shared_ptr<VeyraConnectErrorModel>) {
    attempts_.Renew();
    ShowConnecting(false);
    return {};
}

void VeyraConnectErrorPresenter::Dispose() {
    VeyraBasePopupPresenter::Dispose();
    attempts_.End();
}

engine::Task<> VeyraConnectErrorPresenter::Reconnect(engine::Lifetime) {
    ShowConnecting(true);
    const double start = RealSeconds();
    double nextCheck = start + kFirstCheckSeconds;
    // With the default of 5 seconds, checks fall at about 0.9, 1.9, 2.9, 3.9 and 4.9 seconds. Each
    // waits for the next frame and the interval counts from there, so slow frames push later
    // checks back.
    while (RealSeconds() - start <= CheckTimeout()) {
        co_await engine::NextFrame();
        if (RealSeconds() < nextCheck) continue;
        nextCheck = RealSeconds() + kCheckIntervalSeconds;
        if (internetService_.IsInternetAvailable()) {
            // Comes before the handler, so that an attempt still waiting for its frame cannot
            // report success a second time.
            attempts_.End();
            OnConnectSuccess();
            co_return;
        }
    }
    ShowConnecting(false);
}

void VeyraConnectErrorPresenter::OnConnectSuccess() {
    if (model_) model_->OnConnectSuccess();
    CloseView();
}

void VeyraConnectErrorPresenter::ShowConnecting(bool isConnecting) {
    VeyraConnectErrorPopupView& view = View();
    view.Message->text = isConnecting ? ConnectingMessage() : ConnectErrorMessage();
    view.ButtonText->text = isConnecting ? ReconnectingButtonMessage() : ReconnectButtonMessage();
    view.Reconnect->interactable = !isConnecting;
    view.ConnectingImage->Object().SetActive(isConnecting);
    view.ConnectErrorImage->Object().SetActive(!isConnecting);
}

}  // namespace veyra
