#pragma once

#include <optional>
#include <string>

#include "engine/container/inject.h"
#include "engine/scene/scene_object.h"

namespace kivo {

class IAnalyticServices;
struct DeviceInfo;

/// Opens analytics sessions, reports changes of focus and sends a heartbeat.
class SessionController final : public engine::Component {
public:
    /// Seconds of real time.
    static constexpr double kHeartbeatInterval = 30;
    /// Milliseconds without the focus, beyond which coming back opens a new session.
    static constexpr double kSessionTimeout = 600'000;

    /// 32 hex digits.
    const std::string& SessionId() const { return sessionId_; }

private:
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus);
    void StartSession();
    engine::Task<> SendHeartbeats(engine::Lifetime session);

    engine::Inject<IAnalyticServices> analyticServices_;
    engine::Inject<DeviceInfo> deviceInfo_;
    std::string sessionId_;
    engine::LifetimeSource session_;
    std::optional<double> focusOutTime_;

    DESCRIBE(SessionController, (Component), analyticServices_, deviceInfo_)
};

}  // namespace kivo
