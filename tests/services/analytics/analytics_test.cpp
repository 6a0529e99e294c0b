/*
 * Follows analytics events from the hub to three trackers and compares what each one writes to the
 * journal. Events and user properties enter at the hub; the trackers rename and convert them in
 * their own ways, guided by the routing config. Further tests cover startup order, sessions, the
 * stopwatch pool, ad revenue, the journal's size limit and Firebase's naming rules. A test that
 * changes routing must do so before StartHub, which hands a copy to the container.
 */
#include <nlohmann/json.hpp>

#include "engine/device/preferences.h"
#include "sdk/clients.h"
#include "sdk/stand_ins/analytics_journal.h"
#include "sdk/stand_ins/analytics_stand_ins.h"
#include "services/analytics/adjust/adjust_tracker.h"
#include "services/analytics/analytic_services.h"
#include "services/analytics/bytebrew/byte_brew_tracker.h"
#include "services/analytics/device_info.h"
#include "services/analytics/firebase/firebase_analytic_tracker.h"
#include "services/analytics/un_scale_in_game_stop_watch.h"
#include "services/services_test.h"

namespace kivo {
namespace {

using engine::System;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// An event with an integer, a float, a flag and an unset optional, the cases in which the
// trackers' formats differ.
struct RaceWon : IEvent {
    int LapCount = 3;
    float Seconds = 0.5f;
    bool IsRecord = true;
    std::optional<std::string> Rival;

    DESCRIBE(RaceWon, (IEvent), LapCount, Seconds, IsRecord, Rival)
};

// Adds no fields: it shows that inherited ones are sent and that routing rules go by the exact
// type.
struct CupWon : RaceWon {
    DESCRIBE(CupWon, (RaceWon))
};

class Analytics : public test::ServicesTest {
protected:
    IAnalyticServices& StartHub() {
        StartServices([&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(std::make_shared<AnalyticsEventCustomizationConfig>(routing));
            builder.Register<FirebaseAnalyticTracker>().AsImplementedInterfaces();
            builder.Register<ByteBrewTracker>().AsImplementedInterfaces();
            builder.Register<AdjustTracker>().AsImplementedInterfaces();
        });
        // Starting the services alone must not open a session; that happens on the hub's Start.
        EXPECT_THAT(Journal("firebase", "session_started"), ElementsAre());
        Get<IAnalyticServices>().Start();
        return Get<IAnalyticServices>();
    }

    // The clock skips ahead while the device is paused, so on resuming the game sees a gap with no
    // frames in it.
    static void StayAway(double seconds) {
        System<engine::Device>().SetPaused(true);
        engine::Time().Skip(seconds);
        System<engine::Device>().SetPaused(false);
    }

    AnalyticsEventCustomizationConfig routing{.CustomEventKeys = {{"CupWon", "cup"}}};
};

TEST_F(Analytics, EachTrackerSendsAnEventInItsOwnWay) {
    // Ignoring RaceWon must not silence CupWon, although that derives from it.
    routing.IgnoreEvents = {engine::TypeId::Of<RaceWon>()};
    IAnalyticServices& hub = StartHub();
    hub.Track(RaceWon{});
    hub.Track(CupWon{});
    hub.Track(CustomEvent{.EventName = "AsItIs"});

    EXPECT_THAT(Journal("firebase", "race_won"), ElementsAre());
    // Firebase gets numbers as numbers, flags as lower-case text and the unset optional as the
    // text "null". ByteBrew gets text throughout but a real null, and Adjust drops the unset
    // field.
    EXPECT_THAT(Journal("firebase", "cup"),
                ElementsAre(R"({"lap_count":3,"seconds":0.5,"is_record":"true","rival":"null"})"));
    EXPECT_THAT(Journal("bytebrew", "cup"),
                ElementsAre(R"({"lap_count":"3","seconds":"0.5","is_record":"True","rival":null})"));
    EXPECT_THAT(Journal("adjust", "cup"),
                ElementsAre(R"({"lap_count":"3","seconds":"0.5","is_record":"True"})"));
    // A custom event keeps its name as written, without the change to snake case, and reaches
    // Firebase alone among the three.
    EXPECT_THAT(Journal("firebase", "AsItIs"), ElementsAre("{}"));
    EXPECT_THAT(Journal("bytebrew", "AsItIs"), ElementsAre());
    EXPECT_THAT(Journal("adjust", "AsItIs"), ElementsAre());
    EXPECT_THAT(Journal("firebase", "session_started"), ElementsAre(HasSubstr(R"("first_launch":"true")")));
    EXPECT_THAT(Journal("firebase", "game_launched"), ElementsAre(HasSubstr(R"("first_launch":"false")")));
    EXPECT_THAT(Journal("firebase", "pre_load_inter"),
                Contains(HasSubstr(R"("mediation":"YandexAdsWrapper")")));
}

class EarlyStarter final : public IInitializable {
public:
    explicit EarlyStarter(IAnalyticServices& hub) : hub_(hub) {}
    void Initialize() override { hub_.Start(); }

private:
    IAnalyticServices& hub_;

    DESCRIBE(EarlyStarter, (IInitializable))
};

TEST_F(Analytics, TheLaunchReachesATrackerThatIsInitialisedAfterTheHubStarts) {
    StartServices([&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<AnalyticsEventCustomizationConfig>());
        // Registered ahead of the tracker, so the hub starts while Firebase is not yet
        // initialised. The launch event and user properties must be held back for it, not lost.
        builder.Register<EarlyStarter>().AsImplementedInterfaces();
        builder.Register<FirebaseAnalyticTracker>().AsImplementedInterfaces();
    });
    EXPECT_THAT(Journal("firebase", "game_launched"), SizeIs(1));
    EXPECT_THAT(Journal("firebase", "set_user_property"), Contains(HasSubstr("install_date")));
}

TEST_F(Analytics, APropertyTravelsOnceEvenIfSetDuringADelivery) {
    IAnalyticServices& hub = StartHub();
    Get<SignalBus>().Subscribe<EventTrackedSignal>(
        {this, [&](const EventTrackedSignal& signal) {
             // Setting a property and tracking from inside a delivery must queue the new event.
             // The handler notes its own event after that call, so an immediate nested delivery
             // would put GameStarted before LevelUp in heard.
             if (signal.TrackedEvent.As<LevelUp>()) {
                 hub.UserProperties().Set("BigScore", std::int64_t{5});
                 hub.Track(GameStarted{});
             }
             heard.push_back(fmt::format("{} {}", signal.TrackedEvent.Class().Name(),
                                         JsonOf(signal.ChangedProps.value_or(AnalyticValues{}))));
         }});
    hub.UserProperties().Set(UserProperties::UserId, "abc");
    hub.Track(LevelUp{});
    // The same value again is no change, so the next event carries the location and not the user
    // id.
    hub.UserProperties().Set(UserProperties::UserId, "abc");
    // Setting the location tracks a LocationChange event by itself, without a call to Track.
    hub.UserProperties().Set(UserProperties::Location, "vn");

    EXPECT_THAT(heard, ElementsAre(R"(LevelUp {"user_id":"abc"})", R"(GameStarted {"big_score":5})",
                                   R"(LocationChange {"location":"vn"})"));
    EXPECT_THAT(Journal("firebase", "set_user_id"), SizeIs(1));
    // As a property the value is sent as JSON, so the text keeps its own quotes inside the string;
    // set_user_id is a separate call.
    EXPECT_THAT(Journal("firebase", "set_user_property"), Contains(R"({"user_id":"\"abc\""})"));
    EXPECT_THAT(Journal("bytebrew", "set_user_attribute"), Not(Contains(HasSubstr("big_score"))));
}

TEST_F(Analytics, AnUnreadableInstallDateDoesNotStopTheHub) {
    // With a stored id the install looks like an existing one, so the unreadable date is the value
    // that gets parsed.
    System<engine::Preferences>().SetString(DeviceInfo::kInstallIdKey, "id");
    System<engine::Preferences>().SetString(DeviceInfo::kInstallDateKey, "soon");
    EXPECT_EQ(StartHub().UserProperties().Get(UserProperties::InstallAge), std::nullopt);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("soon")));
    EXPECT_THAT(Journal("firebase", "game_launched"), SizeIs(1));
}

TEST_F(Analytics, ALongAbsenceOpensASessionWithOneHeartbeat) {
    StartHub();
    // The limit for a new session lies between 599 and 601 seconds: this absence opens a second
    // session, while the shorter one below does not.
    StayAway(601);
    RunFor(61);
    EXPECT_THAT(Journal("firebase", "session_started"), SizeIs(2));
    EXPECT_THAT(Journal("firebase", "heartbeat"), SizeIs(2));
    StayAway(599);
    EXPECT_THAT(Journal("firebase", "session_started"), SizeIs(2));
    // Two returns but one focus_in, so coming back is not reported the same way in both cases.
    EXPECT_THAT(Journal("firebase", "focus_in"), SizeIs(1));
}

TEST_F(Analytics, AStopwatchSkipsPausesAndIsPooledOnce) {
    StartServices();
    auto& watches = Get<UnScaleInGameStopWatchManager>();
    const auto watch = watches.StartNew();
    RunFor(1);
    StayAway(5);
    RunFor(1);
    // One second before and one after the pause give 2000 ms; the 5 seconds away don't count. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(watches.Stop(watch), 2000, 40);
    EXPECT_NEAR(watches.Stop(watch), 2000, 40);
    // If the second Stop had put the watch into the pool again, these two calls would hand out the
    // same one.
    EXPECT_NE(watches.StartNew(), watches.StartNew());
}

TEST_F(Analytics, AdjustTakesKnownRevenueAndSharesItsAttribution) {
    IAnalyticServices& hub = StartHub();
    hub.Track(AdsRevenueEvent{.AdsRevenueSourceId = "max"});
    hub.Track(AdsRevenueEvent{.AdsRevenueSourceId = "other"});
    // Adjust rejects a revenue source it has no name for and logs it, while Firebase still records
    // both events.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("other")));
    EXPECT_THAT(Journal("adjust", "track_ad_revenue"), ElementsAre(HasSubstr("applovin_max_sdk")));
    EXPECT_THAT(Journal("firebase", "ads_revenue_event"), SizeIs(2));

    // Plays the SDK's part by calling the callback that the tracker installed at startup. The
    // attribution must then travel on to the other trackers.
    dynamic_cast<sdk::AdjustStandIn&>(*sdk::Clients::Installed().adjust)
        .attributionChanged(sdk::AdjustAttribution{.campaign = "spring"});
    EXPECT_THAT(Journal("bytebrew", "set_user_attribute"), Contains(R"({"Campaign":"spring"})"));
    EXPECT_THAT(Journal("firebase", "AttributionChanged"), SizeIs(1));
}

TEST_F(Analytics, TheJournalDropsItsOldestLines) {
    auto& journal = System<sdk::AnalyticsJournal>();
    journal.Write("test", "oldest", {});
    // 150 lines of 10,000 characters make 1.5 million, enough to push out the oldest line while
    // the file stays within its limit.
    for (int i = 0; i < 150; ++i) journal.Write("test", "filler", std::string(10'000, 'x'));
    journal.Write("test", "newest", {});
    EXPECT_LE(file_size(dataFolder.Path() / "analytics.jsonl"), sdk::AnalyticsJournal::kLargestSize);
    EXPECT_THAT(Journal("test", "oldest"), SizeIs(0));
    EXPECT_THAT(Journal("test", "newest"), SizeIs(1));
}

TEST(FirebaseRules, NamesAndValuesAreChecked) {
    // 40 and 41 characters sit on either side of the length limit. An empty name fails the letter
    // rule, as it has no first character.
    const std::pair<std::string, std::string_view> cases[] = {
        {std::string(40, 'a'), "Valid"},
        {std::string(41, 'a'), "Name is too long"},
        {"", "Name does not start with letter"},
        {"1st", "Name does not start with letter"},
        {"a-b", "Name contains special characters"},
        {"ga_x", "Name is reserved from google"},
    };
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(FirebaseExtension::IsNameValid(name), verdict) << name;
    // The é takes two bytes in UTF-8, so this text has 101 bytes but 100 characters. It passes
    // because the limit counts characters.
    EXPECT_EQ(FirebaseExtension::IsParameterValueValid(std::string(99, 'a') + "é"), "Valid");
    EXPECT_EQ(FirebaseExtension::IsParameterValueValid(std::string(101, 'a')), "Parameter too long");
}

}  // namespace
}  // namespace kivo
