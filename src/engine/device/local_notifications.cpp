/*
 * Registering a channel again moves it to the end, since its old entry is erased first.
 */
#include "engine/device/local_notifications.h"

namespace engine {

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(std::move(channel));
}

}  // namespace engine
