/*
 * Ties analytics sessions to the application's focus. The start of the component opens the first
 * session; later, the length of each absence decides between a new session and a plain FocusIn.
 */
#include "services/analytics/session_controller.h"

#include "engine/device/device.h"
#include "framework/time/date_time_extensions.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/device_info.h"

namespace kivo {

void SessionController::OnStart() {
    engine::System<engine::Device>().focusChanged.Add({this, &SessionController::OnApplicationFocus});
    StartSession();
}

void SessionController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        focusOutTime_ = TimeUtils::LocalMilliSeconds();
        return analyticServices_->Track(FocusOut{});
    }
    // Gaining focus without an earlier recorded loss reports nothing.
    if (!focusOutTime_) return;
    // The exchange clears the mark, so one loss is answered once.
    const double away = TimeUtils::LocalMilliSeconds() - *std::exchange(focusOutTime_, std::nullopt);
    // Exactly 600000 ms still continues the session. A negative span means that the local clock
    // was set back.
    if (away > kSessionTimeout || away < 0) return StartSession();
    analyticServices_->Track(FocusIn{});
}

void SessionController::StartSession() {
    sessionId_ = engine::GameRandom().NextUuid().ToString();
    std::erase(sessionId_, '-');
    analyticServices_->Track(
        SessionStarted{{.InstallId = deviceInfo_->InstallId(), .FirstLaunch = deviceInfo_->IsFirstLaunch()}});
    SendHeartbeats(session_.Renew());
}

engine::Task<> SessionController::SendHeartbeats(engine::Lifetime /*session*/) {
    for (;;) {
        co_await engine::Delay(kHeartbeatInterval, engine::TimeBase::Real);
        analyticServices_->Track(Heartbeat{});
    }
}

}  // namespace kivo
