/*
 * Turns a request for a custom notification into a log line, the dummy's one visible effect; a
 * missing delay is printed as empty text.
 */
#include "template/notifications/notification_service.h"

#include <fmt/format.h>

#include "framework/logging/log_service.h"

namespace veyra {

void DummyNotificationService::SetupCustomNotification(const std::string& notificationId,
                                                       std::optional<engine::TimeSpan> delayTime) {
    logger_.Log(
        fmt::format("Notify: Id - {}, delay - {}", notificationId, delayTime ? delayTime->ToString() : ""));
}

}  // namespace veyra
