/*
 * Passes the device's pause and quit on to the signal bus and measures how long the app was away.
 * Going away or quitting fires first and saves afterwards, so changes that handlers make before
 * Fire returns are in the save; coming back fires two signals and saves nothing.
 */
#include "framework/application/minimize_app_service.h"

#include "engine/device/device.h"
#include "framework/application/application_signals.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/handle_user_data_services.h"

namespace kivo {

void MinimizeAppService::OnCreate() {
    // A resume that arrives before any pause is measured from creation.
    timeBeforeAppPause_ = engine::Time().Now();
    auto& device = engine::System<engine::Device>();
    device.pauseChanged.Add({this, &MinimizeAppService::OnApplicationPause});
    device.quitting.Add({this, &MinimizeAppService::OnApplicationQuit});
}

void MinimizeAppService::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        timeBeforeAppPause_ = engine::Time().Now();
        return FireThenSave(ApplicationPauseSignal{true});
    }
    signalBus_->Fire(ApplicationPauseSignal{false});
    signalBus_->Fire(UpdateTimeAfterFocusSignal{(engine::Time().Now() - timeBeforeAppPause_).TotalSeconds()});
}

void MinimizeAppService::OnApplicationQuit() {
    FireThenSave(ApplicationQuitSignal{});
}

template <class Signal>
void MinimizeAppService::FireThenSave(const Signal& signal) {
    // A handler that throws must not cost the save: the records are written first, then the same
    // exception goes on to the caller.
    try {
        signalBus_->Fire(signal);
    } catch (...) {
        handleUserDataServices_->SaveAll();
        throw;
    }
    handleUserDataServices_->SaveAll();
}

}  // namespace kivo
