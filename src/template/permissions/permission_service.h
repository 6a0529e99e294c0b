#pragma once

#include <string>

#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {
class ILogService;
class SignalBus;
}  // namespace kivo

namespace veyra {

enum class PermissionRequest {
    Camera,
    Microphone,
    Notification,
    FineLocation,
    CoarseLocation,
    ExternalStorageRead,
    ExternalStorageWrite,
};

/// A system dialog may cover the game from this signal until the next.
struct OnRequestPermissionStartSignal {};
struct OnRequestPermissionCompleteSignal {
    bool IsGranted = false;
};

struct PermissionHelper {
    /// The system's name for it. Throws an OutOfRangeError for a value outside the enumeration.
    static std::string ToPermissionString(PermissionRequest permission);
    static int GetSDKVersionInt();
};

class IPermissionService {
public:
    virtual ~IPermissionService() = default;
    /// True when it is granted.
    virtual engine::Task<bool> RequestPermission(PermissionRequest request) = 0;
};

/// Announces the start and the end of each request; one that fails has no end.
class BaseRuntimePermissionService : public IPermissionService, public engine::Owner {
public:
    BaseRuntimePermissionService(kivo::ILogService& logService, kivo::SignalBus& signalBus)
        : logService_(logService), signalBus_(signalBus) {}

    engine::Task<bool> RequestPermission(PermissionRequest request) override;

protected:
    virtual engine::Task<bool> InternalRequestPermission(PermissionRequest request) = 0;
    virtual engine::Task<bool> InternalRequestNotificationPermission() = 0;

    kivo::ILogService& logService_;
    kivo::SignalBus& signalBus_;

    DESCRIBE(BaseRuntimePermissionService, (IPermissionService))
};

/// Shows no dialog for notifications: it only reports their status, and from level 28 on answers false.
class AndroidPermissionService final : public BaseRuntimePermissionService {
public:
    using BaseRuntimePermissionService::BaseRuntimePermissionService;

private:
    engine::Task<bool> InternalRequestPermission(PermissionRequest request) override;
    engine::Task<bool> InternalRequestNotificationPermission() override;

    DESCRIBE(AndroidPermissionService, (BaseRuntimePermissionService))
};

/// Can ask only for the microphone; all else is refused.
class IOSPermissionService final : public BaseRuntimePermissionService {
public:
    using BaseRuntimePermissionService::BaseRuntimePermissionService;

private:
    engine::Task<bool> InternalRequestPermission(PermissionRequest request) override;
    engine::Task<bool> InternalRequestNotificationPermission() override { return engine::FromResult(false); }

    DESCRIBE(IOSPermissionService, (BaseRuntimePermissionService))
};

/// Logs each request and refuses it.
class DummyPermissionService final : public BaseRuntimePermissionService {
public:
    using BaseRuntimePermissionService::BaseRuntimePermissionService;

private:
    engine::Task<bool> InternalRequestPermission(PermissionRequest request) override;
    engine::Task<bool> InternalRequestNotificationPermission() override;

    DESCRIBE(DummyPermissionService, (BaseRuntimePermissionService))
};

}  // namespace veyra
