#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {
class ILogService;
}

namespace veyra {

/// Reminds the player to come back.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual bool IsInitialized() const = 0;
    virtual engine::Task<> CheckPermission() = 0;
    /// Cancels everything, then schedules the table's random rows anew. Does nothing until initialised.
    virtual void SetUpNotification() = 0;
    virtual void CancelNotification() = 0;
    /// `fireTime` is local.
    virtual void SendNotification(const std::string& title, const std::string& body,
                                  engine::DateTime fireTime, engine::TimeSpan delayTime) = 0;
    /// Schedules the row of that id in both tables, if they have one, by default after the row's own delay.
    virtual void SetupCustomNotification(const std::string& notificationId,
                                         std::optional<engine::TimeSpan> delayTime = {}) = 0;
};

/// Schedules nothing.
class DummyNotificationService final : public INotificationService {
public:
    explicit DummyNotificationService(kivo::ILogService& logger) : logger_(logger) {}

    bool IsInitialized() const override { return false; }
    engine::Task<> CheckPermission() override { return {}; }
    void SetUpNotification() override {}
    void CancelNotification() override {}
    void SendNotification(const std::string&, const std::string&, engine::DateTime,
                          engine::TimeSpan) override {}
    void SetupCustomNotification(const std::string& notificationId,
                                 std::optional<engine::TimeSpan> delayTime) override;

private:
    kivo::ILogService& logger_;

    DESCRIBE(DummyNotificationService, (INotificationService))
};

}  // namespace veyra
