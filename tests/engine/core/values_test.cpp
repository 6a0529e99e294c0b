/*
 * Pins down the core value types: the ordered map, dates and time spans, seeded random numbers,
 * number parsing and text patterns. The tests share no state and need no engine. Expected texts
 * and numbers are mostly written out in full, so that a change in rounding, form or range shows up
 * here.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndAddresses) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Taken early to show that an entry stays where it is when its neighbour is erased and even
    // when the whole map is moved.
    const int* address = &map.at("m");
    map.insert_or_assign("z", 4);
    EXPECT_FALSE(map.try_emplace("m", 9).second);
    EXPECT_EQ(map.erase(map.find("a"))->first, "m");
    map["a"] = 5;
    const auto moved = std::move(map);
    // Assigning to "z" kept its first place, while "a" was erased and added anew and so went to
    // the end.
    EXPECT_THAT(moved, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_EQ(&moved.at(std::string_view("m")), address);
    EXPECT_THROW(moved.at("b"), NotFoundError);
}

TEST(OrderedMap, ACopyHasItsOwnIndex) {
    OrderedMap<int, int> original{{1, 1}};
    OrderedMap<int, int> copy;
    copy = original;
    EXPECT_EQ(copy, original);
    // If the copied index still led to the entries of the original, this would write into them.
    copy[1] = 2;
    EXPECT_EQ(original.at(1), 1);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709211909);
    EXPECT_EQ(DateTime::FromUnixSeconds(1709211909), leapDay);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddDays(1).Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(leapDay.ToString("MM/dd/yyyy h:mm:ss tt \\d"), "02/29/2024 1:05:09 PM d");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    // Seven digits, as time is counted in steps of 100 nanoseconds.
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31T23:59:59.9999999");
    EXPECT_THROW(DateTime().AddSeconds(-1), OutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), OutOfRangeError);
}

TEST(DateTime, ParsesTheUsualForms) {
    for (const char* text : {"2024-02-29T13:05:00", "2024-02-29 13:05", "2/29/2024 1:05 PM",
                             "2024-02-29T13:05:00.000Z", "2024-02-29T20:05:00+07:00"}) {
        // An offset is taken off to reach UTC: 20:05 at +07:00 is 13:05.
        EXPECT_EQ(DateTime::Parse(text), DateTime(2024, 2, 29, 13, 5)) << text;
    }
    // The last text is well formed, but its offset puts the moment an hour before the year 1,
    // where the range starts.
    for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00", "2024-01-01x", "0001-01-01T00:00+01:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ(DateTimeOffset::Parse("2024-02-29T01:00:00.25-03:30")->ToString(),
              "2024-02-29T01:00:00.25-03:30");
}

TEST(TimeSpan, TextSurvivesARoundTrip) {
    // The last text is the lowest 64-bit count of 100 ns steps. Its positive counterpart does not
    // fit, so neither parsing nor printing may simply negate it.
    for (const char* text : {"00:00:00", "-1.02:03:04.5000000", "-10675199.02:48:05.4775808"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    // Two parts are hours and minutes, and a number alone is days.
    EXPECT_EQ(TimeSpan::Parse("1:30"), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan::Parse("2"), TimeSpan::FromDays(2));
    for (const char* bad : {"", "25:00:00", "1.", "99999999"}) EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
    EXPECT_THROW(TimeSpan::FromSeconds(1e30), OutOfRangeError);
}

TEST(Random, IsTheSameEverywhereAndStaysInRange) {
    Random random(0);
    // A fixed first number for seed 0 ties down the algorithm itself, so saved seeds keep their
    // meaning on every platform.
    EXPECT_EQ(random(), 0xe220a8397b1dcdafu);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    // The upper bound is left out, except that an empty range such as (4, 4) returns its lower
    // bound.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
    // The width of this range is 4294967295, which overflows an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);

    const Uuid id = random.NextUuid();
    // Position 14 follows 8 digits, a dash, 4 digits and a dash, and holds the version of the
    // UUID.
    EXPECT_EQ(id.ToString()[14], '4');
    EXPECT_EQ(Uuid::Parse(ToUpper(id.ToString())), id);
    EXPECT_FALSE(Uuid::Parse(id.ToString() + "0"));
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5e1"), -15.0f);
    // "+-1" guards against dropping the plus and then accepting the minus; 3000000000 is a whole
    // number but too large for int.
    for (const char* bad : {"", "1x", "+-1", "1.5", "3000000000"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
}

TEST(Text, FillsInPatterns) {
    // A doubled brace stands for one, so "{{{1}}}" is a brace, the argument and a brace. The float
    // prints as 0.1, without the digits a widening to double would add.
    EXPECT_EQ(FormatText("{{{1}}} +{0} {2}", 5, "x", 0.1f), "{x} +5 0.1");
    EXPECT_EQ(FormatText("{0:F2} {0:N0} {0:#,0.##} {1:D3} {1:00} {2:P0}", 1234.5, 7, 0.25f),
              "1234.50 1,235 1,234.5 007 07 25%");
    // Rounded to one place, -0.04 becomes zero and loses its sign.
    EXPECT_EQ(FormatText("{0:F1} {0:F2}", -0.04), "0.0 -0.04");
    EXPECT_EQ(GroupThousands(-1234567), "-1,234,567");
    for (const char* bad : {"{1}", "{0", "}", "{0:Q}"}) EXPECT_THROW(FormatText(bad, 1), FormatError) << bad;
}

}  // namespace
}  // namespace engine
