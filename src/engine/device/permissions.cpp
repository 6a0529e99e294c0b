/*
 * Records a request at once but reads `answer` after the wait, so a change made meanwhile counts.
 */
#include "engine/device/permissions.h"

#include "engine/core/frame.h"

namespace engine {

Task<PermissionAnswer> Permissions::Request(std::string permission) {
    requested_.push_back(permission);
    co_await NextFrame();
    if (answer == PermissionAnswer::Granted) granted_.insert(permission);
    co_return answer;
}

}  // namespace engine
