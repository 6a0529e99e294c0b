/*
 * Wins one level and then reads the analytics journal from the data folder, counting its entries
 * by service and event name.
 */
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/device/device.h"
#include "level_test.h"

namespace drivlo {
namespace {

using LevelReports = LevelTest;

TEST_F(LevelReports, AWinReachesEachTrackerUnderItsOwnRouting) {
    UseMap(R"({"include": "Ground", "with": {"points": [[-5, 0], [60, 0], [60, -7], [-5, -7]]}})");
    StartLevel();
    // The button of the win screen is the sign that the level's events have been sent.
    ASSERT_TRUE(RunUntil([] { return IsUsable("btnNext"); }, 30));

    std::map<std::string, int> counts;
    std::ifstream journal(engine::System<engine::Device>().DataPath() / "analytics.jsonl");
    // The journal holds one JSON object per line.
    for (std::string text; std::getline(journal, text);) {
        const engine::Json line = engine::ParseJson(text);
        ++counts[line["service"].get<std::string>() + " " + line["name"].get<std::string>()];
    }
    for (const char* sent :
         {"firebase game_launched", "firebase level_start", "firebase level_passed", "bytebrew game_launched",
          "bytebrew level_start", "bytebrew level_passed", "adjust placeholder-level-start",
          "adjust placeholder-level-complete", "facebook activate_app"}) {
        // Exactly one is required, so an event reported twice fails as well.
        EXPECT_EQ(counts[sent], 1) << sent;
    }
    // Looking up a name that was not journaled creates a count of zero, so the check needs no
    // search first.
    for (const char* unsent : {"adjust game_launched", "firebase level_failed"})
        EXPECT_EQ(counts[unsent], 0) << unsent;
}

}  // namespace
}  // namespace drivlo
