/*
 * Exercises tutorial steps from their trigger to completion, and the highlight overlay they use,
 * on a real screen with a few spawned buttons. Most tests call Start, add rows straight to the
 * step table, fire a trigger and then tap or let time pass. Others call the overlay directly, to
 * look at lifted elements, hands and scrolling without a step around them. Objects are found by
 * name, so the names in the spawned layout and in the highlight paths have to match.
 */
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/recycling_view.h"
#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"
#include "support/template_test.h"
#include "template/highlight/highlight_controller.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/tutorial/ftue_conditions.h"
#include "template/tutorial/ftue_controller.h"
#include "template/tutorial/ftue_installer.h"
#include "template/tutorial/ftue_steps.h"
#include "template/tutorial/ftue_system.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Tutorial : public test::TemplateTest {
protected:
    // The remote value has to be in place before the template starts, since the step table is
    // filled during startup. The buttons come last because they are attached to the current root
    // screen.
    void Start(const std::string& remoteSteps = "") {
        engine::System<engine::Device>().settings.remoteConfig["VeyraFTUE"] = remoteSteps;
        StartTemplate(VeyraFTUEInstaller::RegisterFTUE);
        RunFor(1);
        AddButtons();
    }

    // "two" sits inside "box", and both can be highlighted, which lets a test highlight a parent
    // together with its own child.
    void AddButtons() {
        Spawn(R"({"RectTransform": {"anchor": "fill"}, "children": [
            {"include": "UiButton", "name": "one", "HighlightElement": {}, "RectTransform": {"at": [0, 200]}},
            {"name": "box", "HighlightElement": {}, "RectTransform": {"at": [0, -200]}, "children": [
              {"include": "UiButton", "name": "two", "HighlightElement": {}}]}]})",
              &Get<kivo::IScreenManager>().CurrentRootScreen());
        RunFrames();
    }

    // Replaces a row with the same id, or adds one. It bypasses remote parsing, so a row with
    // broken conditions can be put in too.
    void AddStep(const VeyraFTUERecord& step) { Get<VeyraFTUEBlueprintDataHandler>()[step.Id] = step; }
    void Trigger(const std::string& id) { Get<kivo::SignalBus>().Fire(FTUETriggerSignal{id}); }
    bool IsActive() { return Get<VeyraFTUEController>().ThereIsFTUEActive(); }
    bool IsDone(const std::string& id) { return Get<VeyraFTUESystem>().IsFTUECompleted(id); }
    HighlightController& Overlay() { return Get<HighlightController>(); }

    static engine::SceneObject& Named(std::string_view name) { return *engine::GetWorld().FindObject(name); }
    static bool IsLifted(std::string_view name) {
        return Named(name).RequireComponent<HighlightElement>().IsLifted();
    }
    static std::vector<HighlightHand*> Hands() { return engine::GetWorld().FindComponents<HighlightHand>(); }
    static float Distance(const engine::Component& hand, std::string_view name) {
        return glm::distance(hand.GetTransform().Position(), Named(name).GetTransform().Position());
    }
};

TEST_F(Tutorial, RemoteStepsReplaceRowsWhole) {
    Start(
        R"({"garage": {"Radius": 5, "HandSizeDelta": {"x": 1, "y": 2}}, "extra": {"BonusOnStart": {"Coin": 3}}})");
    // A remote row is not merged with the one it replaces: "garage" gives no HighLightPath, so
    // that field is empty. Rows the remote value does not name, such as "replay", stay.
    auto& steps = Get<VeyraFTUEBlueprintDataHandler>();
    EXPECT_EQ(steps.at("garage").HandSizeDelta, engine::Vec2(1, 2));
    EXPECT_EQ(steps.at("garage").HighLightPath, "");
    EXPECT_TRUE(steps.GetDataById("extra"));
    EXPECT_TRUE(steps.GetDataById("replay"));
}

TEST_F(Tutorial, BadStepsAreLoggedAndStartNothing) {
    // The number 7 is not an object and cannot become a row. The error is logged and startup goes
    // on.
    Start(R"({"extra": {}, "garage": 7})");
    EXPECT_FALSE(log.TakeErrors().empty());
    EXPECT_THAT(Get<VeyraFTUEBlueprintDataHandler>(), SizeIs(2));

    // Three conditions that fail at different depths: JSON that breaks off, a RequireId nobody
    // handles, and a comparison spelled "equal" where the known name is "Equal".
    AddStep({.Id = "json", .RequireCondition = "[{"});
    AddStep({.Id = "kind", .RequireCondition = R"([{"RequireId": "nothing"}])"});
    AddStep({.Id = "comparison", .RequireCondition = R"([{"RequireId": "enough_currency",
                                      "ConditionDetail": "{\"Id\": \"Coin\", \"Condition\": \"equal\"}"}])"});
    // "unknown" has no row at all. Each trigger must log exactly one error and leave no step
    // active, so that the next one is judged on its own.
    for (const char* id : {"unknown", "json", "kind", "comparison"}) {
        Trigger(id);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << id;
        EXPECT_FALSE(IsActive()) << id;
    }
}

TEST_F(Tutorial, ConditionsCompareExactly) {
    Start();
    std::vector<bool> passes;
    for (int losses = 0; losses < 3; ++losses) {
        // Asked before the loss is added, so the three answers belong to 0, 1 and 2 losses. Only
        // exactly one loss passes.
        passes.push_back(Get<VeyraFTUESystem>().CanTriggerFTUE("replay"));
        Get<VeyraLevelDataController>().LoseCurrentLevel();
    }
    EXPECT_THAT(passes, ElementsAre(false, true, false));

    // For 1, 2 and 3 against 2.
    for (const auto& [name, expected] : std::map<std::string, std::string>{{"Equal", "010"},
                                                                           {"NotEqual", "101"},
                                                                           {"Higher", "001"},
                                                                           {"Lower", "100"},
                                                                           {"HighEqual", "011"},
                                                                           {"LowEqual", "110"}}) {
        std::string results;
        // Builds one digit for each left value. For "HighEqual", 1 fails while 2 and 3 pass, which
        // gives "011".
        for (int left : {1, 2, 3})
            results += VeyraFTUEHelper::CompareIntWithCondition(left, 2, name) ? '1' : '0';
        EXPECT_EQ(results, expected) << name;
    }
}

TEST_F(Tutorial, ATriggerDuringAStepIsDroppedAndTouchesNoTimer) {
    Start();
    // Step "a" would time out after 2 seconds and "b" after 5. The different lengths show below
    // which timer is running.
    AddStep({.Id = "a", .NextStepId = "b", .HighLightPath = "ALL|one", .TooltipDuration = 2});
    AddStep({.Id = "b",
             .PreviousSteps = {"earlier"},
             .HighLightPath = "ALL|nothing",
             .TooltipDuration = 5,
             .HideOnComplete = true});
    // Has a predecessor of its own, so completing "b" must walk back through "earlier" to
    // "earliest", which has no row.
    AddStep({.Id = "earlier", .PreviousSteps = {"earliest"}});
    AddStep({.Id = "dropped"});
    std::vector<std::string> timedOut;
    Get<kivo::SignalBus>().Subscribe<FTUEDoActionSignal>(
        {this, [&](const IHaveStepId& signal) { timedOut.push_back(signal.StepId); }});

    Trigger("a");
    // Arrives while "a" is active. Were it queued instead of dropped, a step would still be active
    // at the end.
    Trigger("dropped");
    Tap("one");
    // The tap has finished "a" and started "b". Four seconds is beyond the 2 of "a", whose timer
    // must stay silent, but short of the 5 of "b".
    RunFor(4);
    EXPECT_TRUE(IsDone("a"));
    EXPECT_FALSE(IsDone("b"));
    // Makes 6 seconds in total, past the 5 of "b". Its highlight path finds nothing to tap, so the
    // timeout is what completes it.
    RunFor(2);
    EXPECT_THAT(timedOut, ElementsAre("b"));
    EXPECT_TRUE(IsDone("b") && IsDone("earlier") && IsDone("earliest"));
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(IsUsable("one"));
}

TEST_F(Tutorial, AStepWaitsForItsUnlockPopupPaysOnceAndShowsItsObjects) {
    Start();
    AddStep({.Id = "first"});
    AddStep({.Id = "a",
             .RequireTriggerComplete = {"first"},
             .HighLightPath = "RootUICanvas|one",
             .ButtonCanClick = true,
             .BonusOnStart = {{"Coin", 9}},
             .HideOnComplete = true,
             .ShowUnlockPopup = true});
    engine::SceneObject& during = engine::CreateObject("during");
    engine::SceneObject& before = engine::CreateObject("before");
    // The two sets differ in when their objects show: `during` appears with the step, while
    // `before` must be hidden by then.
    Get<VeyraFTUESystem>().StepIdToShowOnFTUESceneObjects["a"].insert(during);
    Get<VeyraFTUESystem>().StepIdToShowBeforeFTUESceneObjects["a"].insert(before);
    engine::Callback<> onClose;
    // Keeps the close callback instead of calling it, so the popup stays open for as long as the
    // test wants.
    Get<kivo::SignalBus>().Subscribe<FTUEShowUnlockPopupSignal>(
        {this, [&](const auto& signal) { onClose = signal.OnClose; }});

    Trigger("a");
    // The trigger came before "first" was complete, so neither the popup nor the objects appeared.
    EXPECT_FALSE(onClose || during.IsActive());
    Get<VeyraFTUEBlueprintDataHandler>().CompleteStep("first");
    Trigger("a");
    EXPECT_TRUE(during.IsActive());
    // The objects have already switched over, but the step does not count as active until the
    // popup is closed.
    EXPECT_FALSE(before.IsActive() || IsActive());
    onClose();
    // A second close must not pay again: the balance is 9, not 18.
    onClose();
    EXPECT_EQ(Get<VeyraInventoryDataController>().GetCurrencyValue(), 9);

    // A point in the corner of the screen, away from the button. For this step such a tap is
    // enough to complete it.
    TapAt({10, 10});
    EXPECT_TRUE(IsDone("a"));
    EXPECT_FALSE(during.IsActive() || IsUsable("one"));
}

TEST_F(Tutorial, ANewHighlightReplacesTheOldAndLiftsEachElementOnce) {
    Start();
    std::string clicks;
    // This callback must never run, because the second SetHighlight replaces it before anything is
    // tapped.
    Await(Overlay().SetHighlight("ALL|one", false, {this, [&] { clicks += "old"; }}));
    Overlay().ConfigHand(TypeConfigHand::AllAppear, {});
    // Names "two" twice and also its parent "box". Two distinct elements remain, hence two hands.
    Await(Overlay().SetHighlight("ALL|two|box|two", false, {this, [&] { clicks += "new"; }}));
    Overlay().ConfigHand(TypeConfigHand::AllAppear, {.size = {96, 96}, .radius = 80, .anchor = "Left"});
    // Moved after the hands were placed. The first hand is still found at "two", so hands follow
    // their target.
    Named("box").GetTransform().SetLocalPosition({50, -100, 0});
    TapAt({10, 10});

    ASSERT_THAT(Hands(), SizeIs(2));
    EXPECT_NEAR(Distance(*Hands()[0], "two"), 0, 1e-3);
    // With radius 80 and the anchor "Left", the icon sits 80 to the left of the centre of "two".
    EXPECT_NEAR(Hands()[0]->iconHand->ScreenCenter().x, engine::RectOf(Named("two")).ScreenCenter().x - 80,
                0.1);
    // Only the parent is lifted. "two" rises with it as its child and must not be lifted a second
    // time.
    EXPECT_TRUE(IsLifted("box"));
    EXPECT_FALSE(IsLifted("two") || IsUsable("one"));
    Tap("two");
    // The second tap adds nothing, as the click callback runs once for a highlight. The earlier
    // tap in the corner and the tap on "one" add nothing either.
    Tap("two");
    Tap("one");
    EXPECT_EQ(clicks, "new");
}

TEST_F(Tutorial, LiftedElementsAreDrawnAndTappedAboveTheDimmerOnTheUiLayer) {
    Start();
    AddStep({.Id = "a", .HighLightPath = "ALL|one"});
    // Gives the position of the first shown widget with that name. Later widgets are drawn on top,
    // so a smaller number means further below.
    const auto drawnAt = [](std::string_view name) {
        const auto shown = engine::System<engine::Interface>().ShownWidgets();
        const auto found = std::ranges::find_if(
            shown, [&](const engine::ShownWidget& widget) { return widget.widget->Object().name == name; });
        return found - shown.begin();
    };
    Trigger("a");
    RunFrames();
    Overlay().ConfigHand(TypeConfigHand::AllAppear, {});
    EXPECT_LT(drawnAt("dimmer"), drawnAt("one"));
    EXPECT_LT(drawnAt("one"), drawnAt("picture"));
    EXPECT_FALSE(IsUsable("two"));
    Tap("one");
    EXPECT_TRUE(IsDone("a"));

    // A project without the layer: the step's highlight fails, and nothing is dimmed.
    const std::string missing =
        "You need to create new sorting layer with name: UI in Edit -> Project Settings -> Tags and Layers";
    engine::System<engine::Interface>().sortingLayers = {"Default"};
    // The task is kept rather than awaited, so that its failure can be read from Result. For step
    // "b" below, the same failure ends up in the error log instead.
    const engine::Task<> lifting = Overlay().SetHighlight("ALL|one", true, {});
    EXPECT_TRUE(RunUntil([&] { return lifting.IsDone(); }));
    EXPECT_EQ(test::ErrorOf([&] { lifting.Result(); }), missing);
    AddStep({.Id = "b", .HighLightPath = "ALL|two"});
    Trigger("b");
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr(missing)));
    // Both buttons still react, so the failed highlight left no dimmer behind.
    EXPECT_TRUE(IsUsable("one") && IsUsable("two"));
    EXPECT_FALSE(IsLifted("one") || IsLifted("two"));
}

TEST_F(Tutorial, HandSequencesRunInOrderAndEndWithTheHighlight) {
    Start();
    Await(Overlay().SetHighlight("ALL|one|two", false, {}));
    // Moving between two targets needs more than a single delay, while appearing one by one on the
    // same targets accepts it in the next call.
    EXPECT_THROW(Overlay().ConfigHand(TypeConfigHand::MoveOneByOneWithDelay, {}, {1}), engine::ArgumentError);
    Overlay().ConfigHand(TypeConfigHand::AppearOneByOneWithDelay, {}, {1});
    // Half a second past the only delay: the hand on "one" is gone and a single hand stands at
    // "two".
    RunFor(1.5);
    ASSERT_THAT(Hands(), SizeIs(1));
    EXPECT_NEAR(Distance(*Hands()[0], "two"), 0, 1e-3);

    // The old sequence would take this hand away in half a second.
    Await(Overlay().SetHighlight("ALL|two|one", false, {}));
    Overlay().ConfigHand(TypeConfigHand::MoveOneByOneWithDelay, {}, {1, 1});
    // Longer than both delays together, so the hand has reached the last target, "one", and
    // remains there.
    RunFor(3);
    ASSERT_THAT(Hands(), SizeIs(1));
    EXPECT_NEAR(Distance(*Hands()[0], "one"), 0, 1e-3);
}

TEST_F(Tutorial, AButtonThatLeavesTheSceneStillFinishesItsStep) {
    Start();
    AddStep({.Id = "a", .HighLightPath = "ALL|one"});
    // Makes the click itself announce a scene change, so the announcement arrives while the step
    // is still waiting for that click.
    Named("one").RequireComponent<engine::Button>().onClick.Add(
        {this, [this] { Get<kivo::SignalBus>().Fire<kivo::StartLoadingNewSceneSignal>(); }});
    Trigger("a");
    Tap("one");
    EXPECT_TRUE(IsDone("a"));

    Await(Overlay().SetHighlight("ALL|one", false, {}));
    // The highlight is still up when the scene goes away. The signals keep the order of a real
    // change: start, the change itself, finish.
    Get<kivo::SignalBus>().Fire<kivo::StartLoadingNewSceneSignal>();
    ChangeScene();
    Get<kivo::SignalBus>().Fire<kivo::FinishLoadingNewSceneSignal>();
    AddButtons();
    Await(Overlay().SetHighlight("ALL|two", false, {}));
    EXPECT_TRUE(IsUsable("two"));
    // "one" is blocked by the new highlight on "two", not by a remnant of the old one, since both
    // buttons were spawned anew.
    EXPECT_FALSE(IsUsable("one"));
}

TEST_F(Tutorial, ARowThatIsCutOffIsScrolledIntoView) {
    Start();
    AddAsset("Row.json", R"({"RectTransform": {"size": [200, 100]}, "HighlightElement": {}})");
    // The view is 250 high and rows are 100, so the third row reaches from about 200 to 300 and
    // its lower part is cut off.
    auto& list = Spawn(R"({"RectTransform": {"size": [200, 250]}, "RecyclingList": {"itemTemplate": "Row"}})",
                       &Get<kivo::IScreenManager>().CurrentRootScreen())
                     .RequireComponent<engine::RecyclingList>();
    list.ResetItems(10);
    // The task is not awaited, so the scroll offset checked next must already be set when the call
    // returns.
    Overlay().SetHighlight(HighlightController::Transforms{list.HolderAt(2)->root}, false, {});
    // At least 50 is needed to bring the bottom of the row from 300 into a view of 250; the
    // expected offset lies slightly above that.
    EXPECT_NEAR(list.Offset(), 52.5, 0.01);
}

}  // namespace
}  // namespace veyra
