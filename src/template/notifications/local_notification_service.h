/*
 * Splits local notifications into a base that chooses texts and times and an Android subclass that
 * passes the results on. The base calls its virtual methods in a fixed order: register, check for
 * an opener, cancel, then send. Reminders and custom notifications both end in
 * ScheduleNotification, the one place where the hour window is applied. The channel and icon
 * fields are public and are read when the device calls are made.
 */
#pragma once

#include <string>

#include "engine/container/entry_points.h"
#include "framework/injection/lifecycle.h"
#include "template/notifications/notification_service.h"

namespace kivo {
class IAnalyticServices;
class SignalBus;
}  // namespace kivo

namespace veyra {

class IPermissionService;
class NotificationMappingHelper;
struct VeyraNotificationBlueprint;
struct VeyraNotificationDataBlueprint;
struct VeyraNotificationRecord;

// The finished texts, with their placeholders already replaced.
struct NotificationContent {
    std::string Title;
    std::string Body;
};

/// Schedules the notification tables' reminders each time the tables have loaded. One whose hour lies outside
/// its row's window is dropped. A subclass talks to the device.
class BaseLocalNotificationService : public INotificationService,
                                     public kivo::IInitializable,
                                     public engine::IDisposable,
                                     public engine::Owner {
public:
    BaseLocalNotificationService(kivo::SignalBus& signalBus, const VeyraNotificationBlueprint& schedule,
                                 const VeyraNotificationDataBlueprint& texts,
                                 NotificationMappingHelper& mappingHelper, kivo::ILogService& logger,
                                 kivo::IAnalyticServices& analyticServices,
                                 IPermissionService& permissionService);

    // Only subscribes to the signal; the real work starts when the tables have loaded.
    void Initialize() override;
    void Dispose() override {}

    bool IsInitialized() const override { return isInitialized_; }
    engine::Task<> CheckPermission() override;
    // Replaces the pending reminders with a new set, picking random texts afresh. It does nothing
    // while IsInitialized is false.
    void SetUpNotification() override;
    // Without a delay, the row's own TimeToShow is used.
    void SetupCustomNotification(const std::string& notificationId,
                                 std::optional<engine::TimeSpan> delayTime) override;

    // Used both to register the channel and to send on it, so a change between the two would send
    // to an unregistered channel.
    std::string ChannelId = "default_channel_id";
    /// Both start as the product's name.
    std::string ChannelName;
    std::string ChannelDescription;
    std::string SmallIcon = "icon_0";
    std::string LargeIcon = "icon_1";

protected:
    // Does nothing by default, so a platform without channels need not override it.
    virtual void RegisterNotification() {}
    // The default is a task with nothing to do. InitNotification does not wait for an override to
    // finish.
    virtual engine::Task<> CheckOpenedByNotification() { return {}; }
    void TrackEventClick(const NotificationContent& content);

    // Protected, unlike the other services, because subclasses log their own device calls.
    kivo::ILogService& logger_;

private:
    engine::Task<> InitNotification();
    engine::Task<> ScheduleReminders(engine::Lifetime run);
    engine::Task<> ScheduleCustom(std::string notificationId, std::optional<engine::TimeSpan> delayTime);
    // Takes the record by value, so it stays valid while the texts are awaited.
    engine::Task<NotificationContent> PrepareRemind(VeyraNotificationRecord record);
    void ScheduleNotification(const VeyraNotificationRecord& record,
                              std::optional<engine::TimeSpan> delayTime, const NotificationContent& content);

    kivo::SignalBus& signalBus_;
    // This and the other services are held by reference and must outlive the object.
    const VeyraNotificationBlueprint& schedule_;
    const VeyraNotificationDataBlueprint& texts_;
    NotificationMappingHelper& mappingHelper_;
    kivo::IAnalyticServices& analyticServices_;
    IPermissionService& permissionService_;
    engine::LifetimeSource setUp_;
    // Never reset, so it stays true while reloaded tables run the initialization again.
    bool isInitialized_ = false;

    DESCRIBE(BaseLocalNotificationService, (INotificationService, kivo::IInitializable, engine::IDisposable))
};

/// Hands the notifications to the device, on one channel.
class AndroidLocalNotificationService final : public BaseLocalNotificationService {
public:
    using BaseLocalNotificationService::BaseLocalNotificationService;

    void CancelNotification() override;
    void SendNotification(const std::string& title, const std::string& body, engine::DateTime fireTime,
                          engine::TimeSpan delayTime) override;

private:
    void RegisterNotification() override;
    engine::Task<> CheckOpenedByNotification() override;

    DESCRIBE(AndroidLocalNotificationService, (BaseLocalNotificationService))
};

}  // namespace veyra
