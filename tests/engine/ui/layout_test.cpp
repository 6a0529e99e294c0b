/*
 * Checks where interface rectangles, layout groups and text end up, mostly in whole screen pixels.
 * The tests spawn objects from JSON on a canvas, and ScreenArea turns a rectangle's world corners
 * back into pixels and joins them into one string to compare. The expected numbers follow from a
 * screen of 540 by 960 with its origin at the bottom left. The rich text test needs no scene and
 * calls the parser directly.
 */
#include "engine/device/display.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class UiLayout : public test::UiTest {
protected:
    /// "left bottom right top", in pixels.
    static std::string ScreenArea(const SceneObject& root, std::string_view name = "") {
        // An empty name measures the root itself. Otherwise the path must exist below it, because
        // the result of Find is dereferenced at once.
        const Rect world =
            (name.empty() ? RectOf(root) : RectOf(*root.GetTransform().Find(name))).WorldRect();
        const glm::ivec2 min = glm::round(InterfaceToScreen(world.min));
        const glm::ivec2 max = glm::round(InterfaceToScreen(world.max));
        return fmt::format("{} {} {} {}", min.x, min.y, max.x, max.y);
    }
};

TEST_F(UiLayout, RectanglesLandWhereTheirJsonSays) {
    // Margins read left, top, right, bottom: [10, 20, 30, 40] on 540 by 960 leaves 10 to 510
    // across and 40 to 940 up. An offset counts from the anchor, so [-50, -30] from the top right
    // puts the centre at (490, 930).
    const std::pair<const char*, const char*> cases[] = {
        {R"({"size": [100, 40]})", "220 460 320 500"},
        {R"({"anchor": "top-right", "at": [-50, -30], "size": [60, 20]})", "460 920 520 940"},
        {R"({"anchor": "fill", "margin": [10, 20, 30, 40]})", "10 40 510 940"},
        {R"({"anchor": "fill-bottom", "pivot": [0, 0], "size": [0, 90], "margin": [5, 7, 15, 7]})",
         "5 0 525 90"},
        {R"({"anchor": {"min": [0.5, 0], "max": [1, 0.25]}})", "270 0 540 240"},
    };
    for (const auto& [json, area] : cases) {
        EXPECT_EQ(ScreenArea(SpawnOnCanvas(fmt::format(R"({{"RectTransform": {}}})", json))), area) << json;
    }
    EXPECT_THAT(test::ErrorOf([] { Spawn(R"({"RectTransform": {"anchor": "up"}})"); }), HasSubstr("anchor"));
    EXPECT_THAT(test::ErrorOf([] { Spawn(R"({"Image": {}})"); }), HasSubstr("needs a RectTransform"));
}

TEST_F(UiLayout, TheReferenceScreenFitsEveryShapeOnTheCamerasPlane) {
    const RectTransform& whole = RectOf(SpawnOnCanvas(R"({"RectTransform": {"anchor": "fill"}})"));
    // The smaller of the two screen ratios sets the scale. For 1536 by 2048 that is 2048 / 960 =
    // 2.13, so the width becomes 720 units; for 1080 by 2520 it is 1080 / 540 = 2, so the height
    // becomes 1260.
    for (const auto& [pixels, units] :
         {std::pair(Vec2(1536, 2048), Vec2(720, 960)), {{1080, 2520}, {540, 1260}}}) {
        System<Display>() = {.width = static_cast<int>(pixels.x), .height = static_cast<int>(pixels.y)};
        RunFrames();
        EXPECT_LT(glm::distance(whole.Size(), units), 0.01f);
        EXPECT_LT(glm::distance(whole.WorldCorners()[2], ScreenToInterface(pixels)), 1e-4f);
        EXPECT_NEAR(whole.WorldCorners()[0].y, -5, 1e-4f);
    }
}

TEST_F(UiLayout, WorldMovesAndAnchoredTweensAgree) {
    RectTransform& rect = RectOf(SpawnOnCanvas(R"({"RectTransform": {"anchor": "top", "size": [20, 20]}})"));
    rect.SetPosition(ScreenToInterface({100, 900}));
    // The top anchor lies at (270, 960), hence 100 - 270 = -170 and 900 - 960 = -60.
    EXPECT_LT(glm::distance(rect.AnchoredPosition(), Vec2(-170, -60)), 0.01f);
    // The target is an anchored position and not a step: the centre ends at (270, 950), wherever
    // the rectangle was before.
    MoveAnchored(rect, {0, -10}, 0.2f);
    Resize(rect, {40, 20}, 0.2f);
    RunFor(0.3);
    EXPECT_EQ(ScreenArea(rect.Object()), "250 940 290 960");
}

TEST_F(UiLayout, NestedGroupsFitTheirActiveChildren) {
    const SceneObject& column = SpawnOnCanvas(R"({
        "RectTransform": {"anchor": "top-left", "pivot": [0, 1], "size": [240, 0]},
        "VerticalLayout": {"spacing": 10, "padding": [10, 10, 10, 10], "stretch": true, "fitHeight": true},
        "children": [
            {"name": "row", "RectTransform": {"size": [0, 30]}, "HorizontalLayout": {"spacing": 20, "expand": true},
             "children": [{"RectTransform": {}}, {"name": "b", "RectTransform": {"size": [5, 10]}}]},
            {"active": false, "RectTransform": {"size": [9, 500]}},
            {"IgnoreLayout": {}, "RectTransform": {"size": [9, 500]}},
            {"name": "grid", "RectTransform": {}, "GridLayout": {"spacing": [20, 20], "fitHeight": true},
             "children": [{"RectTransform": {}}, {"RectTransform": {}}, {"name": "c", "RectTransform": {}}]}
        ]})");
    // The height is 20 of padding, 30 for the row, 10 of spacing and 220 for the grid, 280 in all.
    // The inactive child and the ignored one, both 500 high, add nothing.
    EXPECT_EQ(ScreenArea(column), "0 680 240 960");
    // The row is stretched to 220, and less 20 of spacing each child gets 100. The height of 10 is
    // kept and centred in the row.
    EXPECT_EQ(ScreenArea(column, "row/b"), "130 930 230 940");
    // Two cells of 100 fit into 220, so the third starts a second line and is centred there: 10 +
    // 60 = 70.
    EXPECT_EQ(ScreenArea(column, "grid/c"), "70 690 170 790");
}

TEST_F(UiLayout, TextWrapsAtSpacesAndShrinksRatherThanSplitAWord) {
    auto& text = SpawnOnCanvas(R"({"RectTransform": {"size": [120, 200]},
                                   "Text": {"text": "draw your road", "size": 40, "wrap": true}})")
                     .RequireComponent<Text>();
    // Three lines, each 1.2 times the letter size of 40.
    EXPECT_FLOAT_EQ(text.Block().size.y, 3 * 48);
    EXPECT_EQ(text.Block().letters[0].size, 40);

    // With no space to break at, the letters shrink until the word fits the width. Equal pen
    // heights of the first and last letter show that it stayed on one line.
    text.text = "Congratulations";
    EXPECT_LT(text.Block().letters[0].size, 20);
    EXPECT_LE(text.Block().size.x, 120);
    EXPECT_EQ(text.Block().letters.front().pen.y, text.Block().letters.back().pen.y);
}

TEST(RichText, ObeysItsOwnTagsAndKeepsTheRest) {
    // Closing tags may hold a trailing space, and the surplus closing color tag vanishes without
    // becoming letters.
    const auto letters = ParseText("a<color=#2DF2FF><size=120%>é</size >c</color ></color>d", true);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].code, U'é');
    EXPECT_FLOAT_EQ(letters[1].scale, 1.2f);
    EXPECT_EQ(letters[2].scale, 1);
    EXPECT_EQ(letters[2].color, Color::Parse("#2df2ff"));
    EXPECT_FALSE(letters[3].color);

    // Malformed tags stay as plain letters. The last sample is a broken UTF-8 sequence, whose two
    // bytes must still give two letters.
    for (const std::string_view plain : {"1 < 2", "<>", "<size=big>", "<color=#12>", "\xe2z"}) {
        EXPECT_EQ(ParseText(plain, true).size(), plain.size()) << plain;
    }
}

}  // namespace
}  // namespace engine
