/*
 * Checks small helpers for names, file digests, dates and regions, mostly as pairs of input and
 * expected result. The helpers are called directly; the timestamp test alone starts an engine,
 * because the current time comes from its clock.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/locale/region_helper.h"
#include "framework/text/md5_utils.h"
#include "framework/text/string_extension.h"
#include "framework/time/date_time_extensions.h"
#include "support/temp_dir.h"

namespace kivo {
namespace {

using engine::DateTime;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// An underscore goes before a capital and before a run of digits, but not at the start or between
// a digit and a small letter: a1b2 becomes a_1b_2. An underscore already there is kept, hence the
// doubled one.
TEST(Names, SnakeCase) {
    for (const auto& [name, snake] : Cases{{"Level12Start", "level_12_start"},
                                           {"UserID", "user_i_d"},
                                           {"2Fast", "2_fast"},
                                           {"a1b2", "a_1b_2"},
                                           {"Already_Snake", "already__snake"},
                                           {"ÉtéÀ٣٤", "été_à_٣٤"},
                                           {"", ""}}) {
        EXPECT_EQ(ToSnakeCase(name), snake);
    }
}

TEST(Digests, AreUpperCaseAndEmptyForWhatCannotBeRead) {
    const test::TempDir folder;
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(folder.Write("a", std::string(1'000'000, 'a'))),
              "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(folder.Path() / "missing"), "");
    EXPECT_EQ(MD5Utils::GetMD5HashFromFile(folder.Path()), "");
}

TEST(Dates, CountWeeksFromSunday) {
    EXPECT_EQ(GetWeekIndexFromStart(DateTime(1, 1, 7, 23, 59)), 0);
    EXPECT_EQ(GetWeekIndexFromStart(DateTime(1, 1, 8)), 1);
    // January 1, 2022 was a Saturday, so Sunday the 2nd already opens week 2. February 2015 fills
    // exactly four weeks from Sunday; December 2023 starts on a Friday and touches six.
    EXPECT_EQ(GetWeekIndexOfYear(DateTime(2022, 1, 2)), 2);
    EXPECT_EQ(GetTotalWeeksOfMonth(2015, 2), 4);
    EXPECT_EQ(GetTotalWeeksOfMonth(2023, 12), 6);
}

TEST(Dates, TimestampsFollowTheRunsClockAndRoundDown) {
    const engine::Engine run({.virtualStart = DateTime(1970, 1, 2).AddSeconds(0.5)});
    EXPECT_EQ(GetCurrentTimestampInSecond(), 86400);
    EXPECT_EQ(TimeUtils::LocalSeconds(), 86400.5);
    // Half a second before the epoch gives -1, so the value is floored; cutting off the fraction
    // would give 0.
    EXPECT_EQ(GetTimestampInSecond(TimeUtils::EpochTime.AddSeconds(-0.5)), -1);
}

TEST(Regions, AreGuessedFromTheLanguage) {
    for (const auto& [language, country] : Cases{{"Japanese", "jp"},
                                                 {"SerboCroatian", "hr"},
                                                 {"an", "za"},
                                                 {"Norwegian", "us"},
                                                 {"Polish", "us"},
                                                 {"ChineseSimplified", "us"}}) {
        EXPECT_EQ(RegionHelper::GetCountryCodeByLang(language), country) << language;
    }
    // Norway is in the EEA but not in the EU, so this pair covers both halves of the list.
    EXPECT_TRUE(RegionHelper::IsEUAndEEACountry("de") && RegionHelper::IsEUAndEEACountry("no"));
    EXPECT_FALSE(RegionHelper::IsEUAndEEACountry("DE"));
}

}  // namespace
}  // namespace kivo
