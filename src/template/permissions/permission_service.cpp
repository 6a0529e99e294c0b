/*
 * Carries a permission request from the start signal to the completion signal. The base class
 * fires both and in between awaits one of two hooks, which the platform's subclass fills in;
 * notifications have a hook of their own. Android and iOS share one coroutine for asking, and
 * differ in the name they hand it. Both names of a permission come from one table indexed by the
 * enumeration's value, so the rows and the enumerators must stay in the same order.
 */
#include "template/permissions/permission_service.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/device/permissions.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "framework/text/bool_text.h"

namespace veyra {
namespace {

constexpr int kFirstLevelWithNotificationDialog = 28;

struct PermissionNames {
    const char* request;
    const char* system;
};

// In the order of PermissionRequest.
constexpr std::array<PermissionNames, 7> kNames{{
    {"Camera", "android.permission.CAMERA"},
    {"Microphone", "android.permission.RECORD_AUDIO"},
    {"Notification", "android.permission.POST_NOTIFICATIONS"},
    {"FineLocation", "android.permission.ACCESS_FINE_LOCATION"},
    {"CoarseLocation", "android.permission.ACCESS_COARSE_LOCATION"},
    {"ExternalStorageRead", "android.permission.READ_EXTERNAL_STORAGE"},
    {"ExternalStorageWrite", "android.permission.WRITE_EXTERNAL_STORAGE"},
}};

// Serves the logs and, on iOS, the request itself. It never throws: a value beyond the table is
// written as its number, so 9 gives "9".
std::string NameOf(PermissionRequest request) {
    const auto index = static_cast<std::size_t>(request);
    return index < kNames.size() ? kNames[index].request : std::to_string(static_cast<int>(request));
}

// Reads the state again after the dialog, so the answer is what the system now holds. The name is
// taken by value because the coroutine can outlive the temporary string its callers pass.
engine::Task<bool> AskUnlessGranted(engine::Lifetime, std::string permission) {
    auto& permissions = engine::System<engine::Permissions>();
    if (!permissions.IsGranted(permission)) co_await permissions.Request(permission);
    co_return permissions.IsGranted(permission);
}

}  // namespace

std::string PermissionHelper::ToPermissionString(PermissionRequest permission) {
    const auto index = static_cast<std::size_t>(permission);
    // A negative value turns into a huge index in the cast above, so this one comparison rejects
    // it too.
    if (index >= kNames.size()) throw engine::OutOfRangeError("permission: Permission Not Implemented");
    return kNames[index].system;
}

int PermissionHelper::GetSDKVersionInt() {
    return engine::System<engine::Permissions>().systemLevel;
}

engine::Task<bool> BaseRuntimePermissionService::RequestPermission(PermissionRequest request) {
    signalBus_.Fire<OnRequestPermissionStartSignal>();
    logService_.Log("orvLog: CheckPermission Start: " + NameOf(request));
    const bool isGranted =
        co_await (request == PermissionRequest::Notification ? InternalRequestNotificationPermission()
                                                             : InternalRequestPermission(request));
    signalBus_.Fire(OnRequestPermissionCompleteSignal{isGranted});
    logService_.Log(fmt::format("orvlog: CheckPermission Complete: {} - isGranted: {}", NameOf(request),
                                kivo::BoolText(isGranted)));
    // Reached only if the hook did not throw, and after the completion signal, so listeners are
    // told before the caller goes on.
    co_return isGranted;
}

engine::Task<bool> AndroidPermissionService::InternalRequestPermission(PermissionRequest request) {
    return AskUnlessGranted(this, PermissionHelper::ToPermissionString(request));
}

engine::Task<bool> AndroidPermissionService::InternalRequestNotificationPermission() {
    if (PermissionHelper::GetSDKVersionInt() >= kFirstLevelWithNotificationDialog) {
        logService_.Log(
            "orvLog: You must add ORVANTA_NOTIFICATION symbol to request notification permission!");
        co_return false;
    }
    // Reports the current setting without asking; level 27 gets this far, level 28 has already
    // returned.
    co_return engine::System<engine::Permissions>().notifications == engine::NotificationPermission::Allowed;
}

engine::Task<bool> IOSPermissionService::InternalRequestPermission(PermissionRequest request) {
    if (request != PermissionRequest::Microphone) return engine::FromResult(false);
    // Passes the table's short name, "Microphone", where Android passes the long system name.
    return AskUnlessGranted(this, NameOf(request));
}

engine::Task<bool> DummyPermissionService::InternalRequestPermission(PermissionRequest request) {
    logService_.Log("orvLog: DummyPermissionService InternalRequestPermission: " + NameOf(request));
    co_return false;
}

engine::Task<bool> DummyPermissionService::InternalRequestNotificationPermission() {
    logService_.Log("orvLog: DummyPermissionService InternalRequestNotificationPermission");
    co_return false;
}

}  // namespace veyra
