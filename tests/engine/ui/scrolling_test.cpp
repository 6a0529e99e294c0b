/*
 * Exercises scrolling views that show many items through a few reused row objects. The fixture
 * registers a row template 100 pixels high and a viewport of 400, so four rows fit and row 0 is
 * centred at y = 680 - 50 = 630. SpawnView records each bound index in bound, which lets the tests
 * see what was bound and in what order. CentreOf asks the view which holder shows an item, and
 * that holder exists only while the item has a view.
 */
#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_view.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class UiScrolling : public test::UiTest {
protected:
    UiScrolling() { AddAsset("Row.json", R"({"RectTransform": {"size": [100, 100]}, "Button": {}})"); }

    /// Its viewport covers the pixels from (70, 280) to (470, 680).
    RecyclingView& SpawnView(std::string_view component) {
        // Doubled braces are literal ones for fmt; the single pair takes the component's JSON.
        auto& view =
            SpawnOnCanvas(fmt::format(R"({{"RectTransform": {{"size": [400, 400]}}, {}}})", component))
                .RequireComponent<RecyclingView>();
        // The listener must be added before the items are set, or the first bindings would go
        // unrecorded.
        view.onBind.Add({this, [this](const ViewsHolder& holder) { bound.push_back(holder.itemIndex); }});
        return view;
    }

    RecyclingView& SpawnList(int count) {
        RecyclingView& list = SpawnView(R"("RecyclingList": {"itemTemplate": "Row"})");
        list.ResetItems(count);
        return list;
    }

    // Gives (-1, -1) for an item that has no view at the moment.
    static glm::ivec2 CentreOf(const RecyclingView& view, int index) {
        const ViewsHolder* holder = view.HolderAt(index);
        return holder ? glm::round(holder->root->ScreenCenter()) : Vec2(-1);
    }

    std::vector<int> bound;
};

TEST_F(UiScrolling, AHugeListLivesInAFewViews) {
    RecyclingView& list = SpawnList(18146);
    EXPECT_THAT(bound, testing::ElementsAre(0, 1, 2, 3));
    list.ScrollTo(18000);
    EXPECT_EQ(CentreOf(list, 18000), glm::ivec2(270, 630));
    EXPECT_EQ(list.HolderAt(0), nullptr);

    // With game time stopped, the smooth scroll must still arrive, so it may not depend on scaled
    // time.
    Time().scale = 0;
    list.SmoothScrollTo(96, 3);
    RunFor(3.1);
    EXPECT_EQ(CentreOf(list, 96), glm::ivec2(270, 630));
    // Four whole rows are visible, or five while two are cut at the edges. More children would
    // mean that views are not reused.
    EXPECT_LE(list.GetTransform().Children().size(), 5u);

    bound.clear();
    list.Refresh();
    list.ResetItems(2);
    RunFrames();
    EXPECT_THAT(bound, testing::ElementsAre(96, 97, 98, 99, 0, 1));
    // Views left over from the longer list may stay as children, but their buttons must not run.
    EXPECT_EQ(std::ranges::count_if(list.Object().GetComponentsInChildren<Button>(), &Button::IsRunning), 2);
}

TEST_F(UiScrolling, ADragTakesThePressFromARowAndFlingsOn) {
    RecyclingView& list = SpawnList(100);
    int clicks = 0;
    list.HolderAt(3)->root->RequireComponent<Button>().onClick.Add({this, [&] { ++clicks; }});
    // Five pixels still count as a tap on row 3, whose centre is 680 - 350 = 330. The drag of 200
    // pixels below scrolls the list and cancels the click.
    Drag({270, 330}, {270, 335});
    EXPECT_EQ(clicks, 1);
    Drag({270, 330}, {270, 530});
    EXPECT_EQ(clicks, 1);
    const double released = list.Offset();
    EXPECT_NEAR(released, 200, 20);
    RunFor(3);
    EXPECT_GT(list.Offset(), released + 200);

    list.ScrollTo(-4);
    // Pulling down takes the offset below zero, past the start of the list, and it then returns to
    // exactly 0.
    Drag({270, 600}, {270, 300});
    EXPECT_LT(list.Offset(), 0);
    RunFor(2);
    EXPECT_EQ(list.Offset(), 0);

    // Two wheel steps move the list by 90 pixels each.
    System<Input>().Push({.kind = InputEvent::Kind::Wheel, .position = {270, 480}, .scroll = {0, -2}});
    RunFor(0.5);
    EXPECT_EQ(list.Offset(), 180);
}

TEST_F(UiScrolling, AGridCentresItsCellsAndAListInACellLeavesItTheDrag) {
    AddAsset("Cell.json",
             R"({"RectTransform": {"size": [120, 150]}, "RecyclingList": {"itemTemplate": "Row"}})");
    RecyclingView& grid = SpawnView(R"("RecyclingGrid": {"itemTemplate": "Cell", "spacing": [10, 10]})");
    grid.onBind.Add(
        {this, [](const ViewsHolder& cell) { cell.root->RequireComponent<RecyclingList>().ResetItems(1); }});
    grid.ResetItems(20);
    // Three cells and two gaps take 380 of 400, which leaves 10 on each side. Item 5 is the third
    // cell of the second row: x = 70 + 10 + 2 * 130 + 60 = 400 and y = 680 - 160 - 75 = 445.
    EXPECT_EQ(CentreOf(grid, 5), glm::ivec2(400, 445));
    EXPECT_EQ(CentreOf(grid.HolderAt(5)->root->RequireComponent<RecyclingList>(), 0), glm::ivec2(400, 470));
    // The inner list holds one row of 100 in a cell of 150 and has nothing to scroll, so the grid
    // must receive the drag.
    Drag({400, 470}, {400, 600});
    EXPECT_GT(grid.Offset(), 100);
}

TEST_F(UiScrolling, RowsMayDifferInSizeAndABindingMayResetTheList) {
    auto& list = dynamic_cast<RecyclingList&>(SpawnList(10));
    list.SetItemSize(0, 40);
    RunFrames();
    // Row 0 is now 40 high, so row 1 is centred at 680 - 40 - 50 = 590.
    EXPECT_EQ(CentreOf(list, 1), glm::ivec2(270, 590));

    list.onBind.Add({this, [&] {
                         // The guard ends the recursion, since ResetItems binds a row and so calls
                         // this listener again.
                         if (list.ItemCount() > 1) list.ResetItems(1);
                     }});
    list.ScrollTo(5);
    RunFrames();
    // At 630 the row is 100 high again: the reset also dropped the size of 40.
    EXPECT_EQ(CentreOf(list, 0), glm::ivec2(270, 630));
    EXPECT_EQ(list.HolderAt(5), nullptr);
}

TEST_F(UiScrolling, WhatIsScrolledOutOfSightCannotBeTapped) {
    auto& view = SpawnOnCanvas(R"({"RectTransform": {"size": [300, 100]}, "ScrollView": {}, "children": [
        {"name": "content", "RectTransform": {}, "VerticalLayout": {"fitHeight": true}, "children": [
            {"include": "UiButton", "name": "first"}, {"include": "UiButton", "name": "last"}]}]})")
                     .RequireComponent<ScrollView>();
    EXPECT_TRUE(IsUsable("first") && !IsUsable("last"));
    // Position 0 is the end of the content, where the last button lies.
    view.SetNormalizedPosition(0);
    EXPECT_TRUE(!IsUsable("first") && IsUsable("last"));
}

}  // namespace
}  // namespace engine
