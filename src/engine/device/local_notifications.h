#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    DateTime fireTime;
    std::string channelId;
};

/// The reminders that the device shows while the game is away. Reach it with `System<LocalNotifications>()`.
/// A desktop shows none; it keeps what it was asked for.
class LocalNotifications {
public:
    /// Replaces a channel of the same id.
    void RegisterChannel(NotificationChannel channel);
    void Schedule(LocalNotification notification) { scheduled_.push_back(std::move(notification)); }
    void CancelAll() { scheduled_.clear(); }

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }

    /// The notification that the player tapped to open the application.
    std::optional<LocalNotification> openedBy;

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace engine
