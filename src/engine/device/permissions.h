#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace engine {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
};

/// What the player has let the application do. Reach it with `System<Permissions>()`.
/// A desktop has no dialog: it keeps what it was asked for, and gives `answer` on the next frame.
class Permissions final : public Owner {
public:
    bool IsGranted(const std::string& permission) const { return granted_.contains(permission); }
    Task<PermissionAnswer> Request(std::string permission);
    const std::vector<std::string>& Requested() const { return requested_; }

    PermissionAnswer answer = PermissionAnswer::Granted;
    NotificationPermission notifications = NotificationPermission::Allowed;
    /// A phone's API level; a desktop has none.
    int systemLevel = 0;

private:
    std::set<std::string> granted_;
    std::vector<std::string> requested_;
};

}  // namespace engine
