/*
 * Checks how reminders, deep links and permission requests pass between the game's services and a
 * simulated device. Tables and device state are prepared before the start, because start-up reads
 * the schedule, replaces the pending reminders and reports what opened the application. Afterwards
 * the tests read back what the device was asked to do, and compare signals and log messages in
 * their exact order. The device's systems can be used before the template starts, which lets a
 * test leave something there for start-up to find.
 */
#include "../scripted_ads_test.h"
#include "engine/device/device.h"
#include "engine/device/local_notifications.h"
#include "engine/device/permissions.h"
#include "services/analytics/analytic_signals.h"
#include "template/deep_links/deep_link_service.h"
#include "template/notifications/notification_mapping_helper.h"
#include "template/notifications/notification_service.h"
#include "template/permissions/permission_service.h"

namespace veyra {
namespace {

using engine::TimeSpan;
using test::Texts;
using testing::ElementsAre;
using testing::HasSubstr;

class DeviceServices : public test::ScriptedAdsTest {
protected:
    // Sets both tables before starting, since the schedule is built during start-up. Of the two
    // texts only "lucky" may be drawn at random, which makes a random choice predictable. The lone
    // brace in the gift's body must survive the replacement of placeholders.
    void StartWithSchedule(const std::string& rows) {
        SetTable("VeyraNotification", "Id,HourRangeShow,TimeToShow,RandomAble,Title,Body\n" + rows);
        SetTable("VeyraNotificationData",
                 "Id,Title,Body,RandomAble\ngift,Gift,Open {any} {,false\nlucky,Lucky,Play,true\n");
        Start();
    }
    static engine::LocalNotifications& Reminders() { return engine::System<engine::LocalNotifications>(); }
    // One "title: text" entry for each pending reminder, in the device's order.
    static Texts Scheduled() {
        Texts texts;
        for (const auto& each : Reminders().Scheduled()) texts.push_back(each.title + ": " + each.text);
        return texts;
    }
};

TEST_F(DeviceServices, StartUpReplacesTheRemindersAndSkipsABrokenRow) {
    // Left over from an earlier run, this one has to be gone after start-up.
    Reminders().Schedule({.title = "Stale"});
    StartWithSchedule(R"(short,"-1,24","1",true,gift,gift
mixed,"-1,24","1,2,3",true,Random,gift
manual,"-1,24","1,0,0",false,gift,gift
)");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("short")));
    // The first row has too few time parts and is skipped with an error, and the last is not
    // RandomAble, so start-up leaves it alone. The middle one takes its title from "lucky" and its
    // body from "gift".
    ASSERT_THAT(Scheduled(), ElementsAre("Lucky: Open Drivlo {"));
    // The delay is written as hours, minutes and seconds: "1,2,3" is 3600 + 120 + 3 = 3723
    // seconds. The tolerance covers the time that start-up takes.
    EXPECT_NEAR((Reminders().Scheduled()[0].fireTime - engine::Time().Now()).TotalSeconds(), 3723, 2);
    EXPECT_EQ(Reminders().Channels().at(0).name, "Drivlo");
}

TEST_F(DeviceServices, AnUnknownTextStopsTheWholeRun) {
    StartWithSchedule("good,\"-1,24\",\"1,0,0\",true,gift,gift\nbad,\"-1,24\",\"1,0,0\",true,missing,gift\n");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing")));
    // Unlike a malformed time, an unknown text id also costs the good row before it its reminder.
    EXPECT_THAT(Scheduled(), testing::IsEmpty());
}

TEST_F(DeviceServices, WithNoRandomTextARandomTextIsEmpty) {
    SetTable("VeyraNotification", R"(Id,HourRangeShow,TimeToShow,RandomAble,Title,Body
first,"-1,24","1,0,0",true,Random,gift
second,"-1,24","2,0,0",true,Random,Random
)");
    SetTable("VeyraNotificationData", "Id,Title,Body,RandomAble\ngift,Gift,Open,false\n");
    Start();
    EXPECT_THAT(Scheduled(), ElementsAre(": Open", ": "));
    // Three cells ask for a random text but there are two warnings, one for each row.
    EXPECT_THAT(
        log.TakeWarnings(),
        testing::Contains("There is no item can random in VeyraNotificationDataBlueprint, ignore random")
            .Times(2));
}

TEST_F(DeviceServices, TheHourWindowExcludesBothEnds) {
    StartWithSchedule("gift,\"8,22\",\"24,0,0\",false,gift,gift\n");
    // Adding an hour to the time left until midnight gives that clock time tomorrow, whatever the
    // time is now.
    const TimeSpan toMidnight = TimeSpan::FromDays(1) - engine::Time().Now().TimeOfDay();
    std::vector<int> hours;
    for (const double hour : {8.5, 9.0, 21.9, 22.0}) {
        Get<INotificationService>().SetupCustomNotification("gift", toMidnight + TimeSpan::FromHours(hour));
    }
    for (const auto& each : Reminders().Scheduled()) hours.push_back(each.fireTime.Hour());
    // Whole hours are compared with the window. 8.5 has the hour 8 and is refused like 22.0, while
    // 21.9 still has the hour 21.
    EXPECT_THAT(hours, ElementsAre(9, 21));
}

TEST_F(DeviceServices, PlaceholdersStayWithinALine) {
    Start();
    auto& mapping = Get<NotificationMappingHelper>();
    mapping.ReplacementCustoms["coins"] = "500";
    // A known key takes its custom value. Braces with a line break between them are not a
    // placeholder, but a complete pair nested inside them still is.
    for (const auto& [text, shown] : {std::pair{"{coins} in {any}", "500 in Drivlo"},
                                      {"{open\nline} {", "{open\nline} {"},
                                      {"{a\n{coins}}", "{a\n500}"}}) {
        EXPECT_EQ(Await(mapping.GetFormatString(text)), shown);
    }
}

TEST_F(DeviceServices, TellsWhatOpenedTheApplication) {
    // Both the notification and the first link arrive before the template exists, so start-up has
    // to pass them on.
    Reminders().openedBy = {.title = "Gift", .text = "Open it"};
    engine::System<engine::Device>().OpenDeepLink("drivlo://first");
    Texts heard;
    const auto onEvent = [&](const kivo::EventTrackedSignal& signal) {
        // Other kinds of tracked events give null here and are skipped.
        const auto* event = signal.TrackedEvent.As<kivo::CustomEvent>();
        if (event && event->EventName == "LocalNotificationOpened")
            heard.push_back(kivo::TextOf(event->EventProperties->at("Gift")));
    };
    engine::LifetimeSource listening;
    Start([&](engine::ContainerBuilder& builder) {
        // Subscribing in a build callback puts the listeners in place before start-up reports
        // anything. Subscribing after Start would miss the first two entries.
        builder.RegisterBuildCallback([&](engine::Container& container) {
            auto& bus = container.Resolve<kivo::SignalBus>();
            bus.Subscribe<kivo::EventTrackedSignal>({listening.Get(), onEvent});
            bus.Subscribe<OnDeepLinkActiveSignal>(
                {listening.Get(), [&](const auto& link) { heard.push_back(link.Url); }});
        });
    });
    engine::System<engine::Device>().OpenDeepLink("drivlo://second");
    EXPECT_THAT(heard, ElementsAre("drivlo://first", "Open it", "drivlo://second"));
}

TEST_F(DeviceServices, OnlyARealYesIsAPermission) {
    using enum engine::NotificationPermission;
    Start();
    auto& device = engine::System<engine::Permissions>();
    const auto ask = [&](PermissionRequest request) {
        return Await(Get<IPermissionService>().RequestPermission(request));
    };
    Texts announced;
    auto& bus = Get<kivo::SignalBus>();
    bus.Subscribe<OnRequestPermissionStartSignal>({this, [&] { announced.push_back("start"); }});
    bus.Subscribe<OnRequestPermissionCompleteSignal>(
        {this, [&](const auto& done) { announced.push_back(done.IsGranted ? "granted" : "refused"); }});
    // Allowed comes last, so the device still says yes when the system level is lowered below.
    for (const auto status :
         {NotRequested, Denied, DeniedDontAskAgain, RequestPending, NotificationsBlockedForApp, Allowed}) {
        device.notifications = status;
        EXPECT_EQ(ask(PermissionRequest::Notification), status == Allowed);
    }
    // At this level the request is refused although the status is still Allowed.
    device.systemLevel = 28;
    announced.clear();
    // Drops the messages of the loop, so the one found below comes from the next request.
    log.TakeInfos();
    EXPECT_FALSE(ask(PermissionRequest::Notification));
    EXPECT_THAT(announced, ElementsAre("start", "refused"));
    EXPECT_THAT(log.TakeInfos(), testing::Contains(HasSubstr("ORVANTA_NOTIFICATION symbol")));

    EXPECT_TRUE(ask(PermissionRequest::Camera));
    device.answer = engine::PermissionAnswer::Denied;
    // The camera was granted before the answer changed, so the device is not asked again. The list
    // of requests below names it once.
    EXPECT_TRUE(ask(PermissionRequest::Camera));
    EXPECT_FALSE(ask(PermissionRequest::Microphone));
    EXPECT_THAT(device.Requested(),
                ElementsAre("android.permission.CAMERA", "android.permission.RECORD_AUDIO"));
    announced.clear();
    EXPECT_THROW(ask(PermissionRequest{7}), engine::OutOfRangeError);
    // The start is announced before the unknown value throws, so listeners hear no completion for
    // it.
    EXPECT_THAT(announced, ElementsAre("start"));
}

}  // namespace
}  // namespace veyra
