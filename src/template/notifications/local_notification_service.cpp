/*
 * Once the tables have loaded, this asks for permission, registers the channel, checks whether a
 * notification opened the game, and then schedules the reminders. Each reminder gets its texts
 * from the second table through the mapping helper before its time is worked out and checked.
 * Custom notifications skip the random choice but share that last step. Calls to SetUpNotification
 * have no effect until initialization has got far enough to schedule.
 */
#include "template/notifications/local_notification_service.h"

#include "engine/core/engine.h"
#include "engine/device/local_notifications.h"
#include "framework/collections/random_picks.h"
#include "framework/logging/log_service.h"
#include "framework/signals/signal_bus.h"
#include "framework/tables/blueprint_signals.h"
#include "services/analytics/analytic_events.h"
#include "services/analytics/analytic_services.h"
#include "template/notifications/notification_mapping_helper.h"
#include "template/permissions/permission_service.h"
#include "template/tables/notification_blueprint.h"

namespace veyra {
namespace {

using Base = BaseLocalNotificationService;

// A schedule row with this in Title or Body takes that text from a randomly picked row instead of
// a named one.
constexpr const char* kRandomTextId = "Random";

// Returns copies, so callers can hold the rows across an await without depending on the table's
// own storage.
template <class Record>
std::vector<Record> RandomAbleRows(const kivo::BlueprintByRow<std::string, Record>& table) {
    std::vector<Record> rows;
    for (const auto& [id, row] : table) {
        if (row.RandomAble) rows.push_back(row);
    }
    return rows;
}

}  // namespace

Base::BaseLocalNotificationService(kivo::SignalBus& signalBus, const VeyraNotificationBlueprint& schedule,
                                   const VeyraNotificationDataBlueprint& texts,
                                   NotificationMappingHelper& mappingHelper, kivo::ILogService& logger,
                                   kivo::IAnalyticServices& analyticServices,
                                   IPermissionService& permissionService)
    : ChannelName(mappingHelper.ProductName()),
      ChannelDescription(mappingHelper.ProductName()),
      logger_(logger),
      signalBus_(signalBus),
      schedule_(schedule),
      texts_(texts),
      mappingHelper_(mappingHelper),
      analyticServices_(analyticServices),
      permissionService_(permissionService) {}

void Base::Initialize() {
    signalBus_.Subscribe<kivo::LoadBlueprintDataSucceedSignal>({this, &Base::InitNotification});
}

engine::Task<> Base::InitNotification() {
    co_await CheckPermission();
    RegisterNotification();
    // Not awaited: the Android version waits a frame, and scheduling need not wait with it.
    CheckOpenedByNotification();
    // Must precede the call below, which would otherwise do nothing.
    isInitialized_ = true;
    SetUpNotification();
}

engine::Task<> Base::CheckPermission() {
    // Without the permission the device shows nothing, so the answer changes nothing here.
    return permissionService_.RequestPermission(PermissionRequest::Notification);
}

// A call that comes too early is dropped without loss, because InitNotification ends by making the
// same call.
void Base::SetUpNotification() {
    if (isInitialized_) ScheduleReminders(setUp_.Renew());
}

engine::Task<> Base::ScheduleReminders(engine::Lifetime) {
    // Clearing first keeps repeated runs from piling up duplicates of the same reminders.
    CancelNotification();
    const auto rows = RandomAbleRows(schedule_);
    std::vector<NotificationContent> contents;
    // All texts are ready before the first reminder is scheduled, and contents[i] belongs to
    // rows[i].
    for (const auto& row : rows) contents.push_back(co_await PrepareRemind(row));
    for (std::size_t i = 0; i < rows.size(); ++i) ScheduleNotification(rows[i], std::nullopt, contents[i]);
}

engine::Task<NotificationContent> Base::PrepareRemind(VeyraNotificationRecord record) {
    const auto candidates = RandomAbleRows(texts_);
    // Only a warning, since rows that name their texts by id do not need a candidate.
    if (candidates.empty()) {
        logger_.Warning(fmt::format("There is no item can random in {}, ignore random",
                                    engine::NameOf<VeyraNotificationDataBlueprint>()));
    }
    // Picked once per reminder, so a row with "Random" for both Title and Body gets two texts that
    // belong together.
    const VeyraNotificationDataRecord picked = kivo::PickRandomOrDefault(candidates);
    const auto textRow = [&](const std::string& id) -> const VeyraNotificationDataRecord& {
        return id == kRandomTextId ? picked : texts_[id];
    };

    NotificationContent content;
    content.Title = co_await mappingHelper_.GetFormatString(textRow(record.Title).Title);
    content.Body = co_await mappingHelper_.GetFormatString(textRow(record.Body).Body);
    co_return content;
}

// The id must be in both tables, or the request is ignored without a log entry. RandomAble plays
// no part here.
void Base::SetupCustomNotification(const std::string& notificationId,
                                   std::optional<engine::TimeSpan> delayTime) {
    if (schedule_.contains(notificationId) && texts_.contains(notificationId))
        ScheduleCustom(notificationId, delayTime);
}

// Takes the id by value because it is used again after the awaits, when the caller's string may be
// gone.
engine::Task<> Base::ScheduleCustom(std::string notificationId, std::optional<engine::TimeSpan> delayTime) {
    NotificationContent content;
    content.Title = co_await mappingHelper_.GetFormatString(texts_[notificationId].Title);
    content.Body = co_await mappingHelper_.GetFormatString(texts_[notificationId].Body);
    ScheduleNotification(schedule_[notificationId], delayTime, content);
}

void Base::ScheduleNotification(const VeyraNotificationRecord& record,
                                std::optional<engine::TimeSpan> delayTime,
                                const NotificationContent& content) {
    const std::vector<int>& window = record.HourRangeShow;
    const std::vector<int>& time = record.TimeToShow;
    // TimeToShow matters only when the caller gave no delay, so a custom notification with a delay
    // may leave it short. The hour window is required either way.
    if (window.size() < 2 || (!delayTime && time.size() < 3)) {
        return logger_.Error(fmt::format(
            "Notification {} needs two hours in HourRangeShow and three numbers in TimeToShow", record.Id));
    }
    // TimeToShow is a wait counted from now, not a time of day: {1, 30, 0} gives 5400 seconds, so
    // scheduling at 10:00 fires at 11:30.
    if (!delayTime) delayTime = engine::TimeSpan::FromSeconds(time[0] * 3600.0 + time[1] * 60.0 + time[2]);

    const engine::DateTime fireTime = engine::Time().Now() + *delayTime;
    logger_.Log(fmt::format("orvlog: Notification Schedule: {} - {} - {}", content.Title, content.Body,
                            fireTime.ToString()));
    // Both comparisons are strict and look at the hour alone: a window of {8, 22} admits 9:00 to
    // 21:59. A notification outside it is not moved to another time.
    if (window[0] < fireTime.Hour() && fireTime.Hour() < window[1])
        SendNotification(content.Title, content.Body, fireTime, *delayTime);
}

void Base::TrackEventClick(const NotificationContent& content) {
    analyticServices_.Track(
        kivo::CustomEvent{.EventName = "LocalNotificationOpened",
                          .EventProperties = kivo::AnalyticValues{{content.Title, content.Body}}});
    logger_.Log(fmt::format("orvlog: Notification Opened: {} - {}", content.Title, content.Body));
}

// Android 8 and later show a notification only on a registered channel, so this has to run before
// the first Schedule.
void AndroidLocalNotificationService::RegisterNotification() {
    engine::System<engine::LocalNotifications>().RegisterChannel(
        {ChannelId, ChannelName, ChannelDescription});
}

engine::Task<> AndroidLocalNotificationService::CheckOpenedByNotification() {
    // The opener is read one frame later; if there is none, nothing is tracked.
    co_await engine::NextFrame();
    if (const auto& opener = engine::System<engine::LocalNotifications>().openedBy)
        TrackEventClick({opener->title, opener->text});
}

// Clears custom notifications as well as reminders, so renewed reminders also drop those still
// pending.
void AndroidLocalNotificationService::CancelNotification() {
    engine::System<engine::LocalNotifications>().CancelAll();
}

// The device is given the absolute fireTime; delayTime is only logged.
void AndroidLocalNotificationService::SendNotification(const std::string& title, const std::string& body,
                                                       engine::DateTime fireTime,
                                                       engine::TimeSpan delayTime) {
    logger_.Log(fmt::format("orvlog: Notification SendNotification: {} - {} - {} - {}", title, body,
                            fireTime.ToString(), delayTime.ToString()));
    engine::System<engine::LocalNotifications>().Schedule(
        {title, body, SmallIcon, LargeIcon, fireTime, ChannelId});
}

}  // namespace veyra
