/*
 * Checks the arithmetic behind the reward bar of the win screen, then the look and motion of a few
 * small widgets. The first test feeds CSV level rows to a fresh RewardRoad per case and compares
 * its segment and progress. The second spawns a scene from JSON and samples it while time
 * advances.
 */
#include "game/screens/win/reward_road.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"
#include "game/screens/widgets/ui_widgets.h"
#include "support/pictures.h"
#include "support/ui_test.h"
#include "template/tables/level_blueprint.h"

namespace drivlo {
namespace {

using ScreenParts = test::UiTest;

TEST_F(ScreenParts, TheBarRunsFromOneRewardLevelToTheNext) {
    struct Case {
        const char* rewardRows;
        int mapCount;
        int won;
        RewardRoad::Segment segment;
        float progress;
    };
    constexpr const char* kFiveAndTen = "5,,,Bus,\n10,,,Van,\n";
    // Progress is the levels won since the last reward over the distance to the next: at 7,
    // between rewards 5 and 10, it is (7 - 5) / (10 - 5) = 0.4. Past the last reward the road
    // wraps round the maps, so at 12 of 20 the distance from 10 to level 5 is 20 - 10 + 5 = 15.
    // With zero maps there is nothing to wrap round, and level 11 aims at 12.
    const Case cases[] = {
        {kFiveAndTen, 20, 7, {6, 10}, 0.4f},       {kFiveAndTen, 20, 10, {6, 10}, 1},
        {kFiveAndTen, 20, 12, {11, 5}, 2.0f / 15}, {"1,,,Bus,\n", 20, 1, {1, 1}, 1},
        {"", 20, 3, {1, 21}, 3.0f / 21},           {kFiveAndTen, 3, 2, {1, 4}, 0.5f},
        {kFiveAndTen, 0, 7, {6, 10}, 0.4f},        {kFiveAndTen, 0, 11, {1, 12}, 11.0f / 12},
    };
    engine::Types().Add<veyra::VeyraLevelBlueprint>();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.mapCount << " maps, level " << each.won);
        veyra::VeyraLevelBlueprint levels;
        levels.DeserializeFromCsv(std::string("Level,PrefabName,Description,Rewards,AltReward\n") +
                                  each.rewardRows);
        const RewardRoad road(levels, each.mapCount);
        EXPECT_EQ(road.GetRewardSegment(each.won), each.segment);
        EXPECT_FLOAT_EQ(road.ProgressAt(each.won), each.progress);
    }
}

TEST_F(ScreenParts, WidgetsTintFadeAndFollowABar) {
    engine::Types().Add<UIGradient, UIFade, UILoadingCar>();
    auto& root = SpawnOnCanvas(R"({"RectTransform": {"anchor": "fill"}, "Image": {},
        "UIGradient": {"m_color1": "#ff0000", "m_color2": "#0000ff", "m_angle": 90},
        "children": [
          {"name": "loadingBar", "RectTransform": {"size": [100, 10]}, "Slider": {"value": 0.5}},
          {"name": "car", "RectTransform": {"at": [0, 7]}, "Text": {}, "UIFade": {}},
          {"UILoadingCar": {"loadingBar": "loadingBar", "car": "car"}}]})");
    const engine::Bitmap picture = test::Render();
    // At 90 degrees the second colour ends up at the left edge and the first at the right.
    EXPECT_THAT(picture.At(1, 100), test::LooksLike("#0000ff"));
    EXPECT_THAT(picture.At(538, 100), test::LooksLike("#ff0000"));

    RunFor(0.5);
    const engine::SceneObject& car = root.GetTransform().Find("car")->Object();
    // Following the bar replaces x but keeps the y of 7 given in the scene.
    EXPECT_EQ(engine::RectOf(car).AnchoredPosition(), engine::Vec2(-150, 7));
    // The fade reaches zero after half a second and is back at full after another half.
    EXPECT_NEAR(car.RequireComponent<engine::Text>().color.a, 0, 0.01);
    RunFor(0.5);
    EXPECT_NEAR(car.RequireComponent<engine::Text>().color.a, 1, 0.01);
}

}  // namespace
}  // namespace drivlo
