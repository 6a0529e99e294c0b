/*
 * Checks how durations are worded and how countdown timers report, finish and catch up. Start
 * gives a timer two callbacks that record into the fixture, and the tests then move the clock with
 * RunFor or fire a focus signal before reading the records.
 */
#include "engine/ui/text.h"
#include "framework/application/application_signals.h"
#include "framework/signals/signal_bus.h"
#include "framework/time/auto_cooldown_timer.h"
#include "framework/time/format_number_helper.h"
#include "framework/time/global_count_down.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using engine::TimeSpan;
using testing::ElementsAre;

struct Countdowns : test::FrameworkTest {
    Countdowns() { StartFramework(); }

    AutoCooldownTimer& Start(std::int64_t seconds) {
        auto& timer = Get<AutoCooldownTimer>();
        timer.CountDown(seconds, {this, [this](std::int64_t left) { reports.push_back(left); }},
                        {this, [this] { ++completions; }});
        return timer;
    }

    std::vector<std::int64_t> reports;
    int completions = 0;
};

TEST_F(Countdowns, DurationsReadAsStated) {
    using namespace FormatNumberHelper;
    engine::Text label;
    const auto shown = [&](auto set, auto... arguments) {
        set(label, arguments...);
        return label.text;
    };
    constexpr std::int64_t k25Hours = 25 * 3600 * 1000;
    // The formats treat a full day differently: 25 hours read 01:00:00 where days are dropped, 25h
    // where hours run on, and 01d:01h where days are shown. The prefix is left out when the end
    // lies before the start.
    const std::pair<std::string, const char*> cases[] = {
        {ConvertToTimeElapsed(0), "0 minutes ago"},
        {ConvertToTimeElapsed(30), "0 minute ago"},
        {ConvertToTimeElapsed(7200), "2 hours ago"},
        {ToTimeString(75), "01:15"},
        {ToTimeString(5, ":", true), "00:00:05"},
        {ToTimeString(25 * 3600), "01:00:00"},
        {ToTimeString(TimeSpan::FromSeconds(125), false, true), "02m 05s"},
        {ToTimeString(TimeSpan::FromHours(49), true), "02:01"},
        {ToShortTimeString(TimeSpan::FromHours(29)), "1 day"},
        {ToShortTimeString(TimeSpan::FromSeconds(0.5)), "0 second"},
        {shown(SetTimeRemain, 0, k25Hours), "01:00:00"},
        {shown(SetTimeRemainWithHHMMSS, 0, k25Hours), "25h:00m:00s"},
        {shown(SetTimeRemainWithDDHHMMSS, 0, k25Hours, "in "), "in 01d:01h:00m:00s"},
        {shown(SetTimeRemainWithDDHHMMSS, 1, 0, "in "), "00d:00h:00m:00s"},
        {shown(FormatNumberToMMHHDD, -5, "in "), "in 00:00:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    GlobalCountDown::StartCountDown(TimeSpan::FromSeconds(1));
    RunFor(2);
    EXPECT_EQ(GlobalCountDown::TimeLeft(), TimeSpan());
}

TEST_F(Countdowns, ATimerTicksFasterAsItNearsItsEnd) {
    framesPerSecond = 2;
    Start(3700);
    RunFor(182);
    // Reports come a minute apart above an hour and a second apart below it. The switch reports
    // 3580 a second time, and the checks below place the end between 3760 and 3765 seconds.
    EXPECT_THAT(reports, ElementsAre(3700, 3640, 3580, 3580, 3579));
    RunFor(3578);
    EXPECT_EQ(completions, 0);
    RunFor(5);
    EXPECT_EQ(std::pair(reports.back(), completions), std::pair(std::int64_t{0}, 1));
}

TEST_F(Countdowns, ATimerCatchesUpAfterAPauseUnlessDisposed) {
    Start(10);
    Start(40);
    Start(50).Dispose();
    // Each Start has a timer of its own. The 31.9 seconds away use up the 10 second timer, which
    // completes without reporting, and leave the 40 second one at 9; the disposed one does
    // neither.
    for (const double away : {30.9, 1.0}) Get<SignalBus>().Fire(UpdateTimeAfterFocusSignal{away});
    RunFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(reports, ElementsAre(9));
}

}  // namespace
}  // namespace kivo
