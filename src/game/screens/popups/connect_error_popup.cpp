/*
 * Shows a popup while the device is offline and retries the connection on a timer. BindData starts
 * the retry loop and Dispose ends it through timer_.
 */
#include "game/screens/popups/connect_error_popup.h"

#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "template/device/internet_service.h"

namespace drivlo {

bool ConnectErrorPopupPresenter::ShowIfNoInternet() {
    kivo::IDependencyContainer& container = kivo::GetCurrentContainer();
    // The services come from the current container because this is a static call, made before a
    // presenter exists.
    if (container.Resolve<veyra::IInternetService>().IsInternetAvailable()) return false;
    container.Resolve<kivo::IScreenManager>().OpenScreen<ConnectErrorPopupPresenter>(
        std::make_shared<veyra::VeyraConnectErrorModel>());
    return true;
}

engine::Task<> ConnectErrorPopupPresenter::BindData(std::shared_ptr<veyra::VeyraConnectErrorModel> model) {
    co_await VeyraConnectErrorPresenter::BindData(std::move(model));
    // Started without being awaited, as the loop never returns and would keep BindData from
    // completing.
    KeepRetrying(timer_.Renew());
}

void ConnectErrorPopupPresenter::Dispose() {
    VeyraConnectErrorPresenter::Dispose();
    timer_.End();
}

engine::Task<> ConnectErrorPopupPresenter::KeepRetrying(engine::Lifetime) {
    constexpr double kRetrySeconds = 5;
    while (true) {
        // Waits first, so the first retry comes five seconds after binding. Unscaled time keeps it
        // going even when game time is stopped.
        co_await engine::Delay(kRetrySeconds, engine::TimeBase::Unscaled);
        // Goes through the button's own event, so a timed retry does just what a tap does.
        View().Reconnect->onClick();
    }
}

}  // namespace drivlo
