/*
 * Builds small quest tables in memory, starts the template with them and drives the quests through
 * levels, coins, ads and the clock. Conditions are evaluated as frames run, so a test changes
 * something, runs a frame and then reads the status. Starting again within a test acts as a
 * restart: the table is replaced while saved progress stays, unless a test supplies its own. The
 * later tests follow the same quests into the popup, the toast and the targets that a quest leads
 * to.
 */
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "framework/signals/signal_bus.h"
#include "support/template_test.h"
#include "template/ads/ads_controller.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/progress/level_signals.h"
#include "template/quests/conditions/signal_count_condition.h"
#include "template/quests/popup/quest_popup.h"
#include "template/quests/quest_installer.h"
#include "template/quests/quest_manager.h"
#include "template/state_machine/state_machine.h"

namespace veyra {

// A stored type name cannot tell one unnamed namespace from another, so this one has a name.
namespace quests_test {

// Counts skipped levels. Table cells call it "SkipLevel", without the ending.
struct SkipLevelCondition final : BaseSignalCountCondition<LevelSkippedSignal> {
    DESCRIBE(SkipLevelCondition, (BaseSignalCountCondition))
};

}  // namespace quests_test

namespace {

using enum QuestStatus;
using testing::ElementsAre;
using testing::HasSubstr;

// In seconds, the unit in which the clock is moved.
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// JSON is written with single quotes.
struct Row {
    std::string id = "q";
    std::string tags = "Daily";
    // Keys are matched whatever their case, and an unknown key is ignored, so this reward is worth
    // 5 coins.
    std::string rewards = "Currency:{'id':'Coin','VALUE':5,'Image':'icon_coin','Unknown':1}";
    std::string start;
    std::string show;
    // An empty cell sets no condition. A row left at its defaults is therefore started, shown and
    // completed at once, and waits for its reward.
    std::string complete;
    std::string reset;
    std::string target;
};

std::string Reach(int level) {
    // Doubled braces print as single ones, so level 2 gives ReachLevel:{'Level':2}.
    return fmt::format("ReachLevel:{{'Level':{}}}", level);
}

class Quests : public test::TemplateTest {
protected:
    // Writes the rows as CSV, relaunches and starts the template with the quest manager. Text in
    // "stored" overwrites the saved progress. If it is empty, whatever an earlier start in the
    // same test saved is loaded again.
    void Start(const std::vector<Row>& rows, const std::string& stored = "") {
        std::string csv =
            "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,CompleteConditions,"
            "ResetConditions,Target\n";
        for (const Row& row : rows) {
            const std::string line =
                fmt::format(R"({0},{0},,,"{1}","{2}","{3}","{4}","{5}","{6}","{7}")", row.id, row.tags,
                            row.rewards, row.start, row.show, row.complete, row.reset, row.target);
            // A quote inside a quoted CSV field is written twice, so each single quote of the JSON
            // becomes two double quotes.
            for (const char letter : line) csv += letter == '\'' ? "\"\"" : std::string(1, letter);
            csv += '\n';
        }
        Relaunch();
        AddAsset("resources/BlueprintData/VeyraQuest.csv", csv);
        if (!stored.empty()) engine::System<engine::Preferences>().SetString("LD-VeyraQuestProgress", stored);
        // Has to come before the start, which reads the cells and needs to know the names in them.
        AddConditions<quests_test::SkipLevelCondition>(engine::Types());
        StartTemplate(VeyraQuestInstaller::RegisterQuestManager);
        // Gives the quests their first evaluation, so that tests can read a settled status.
        RunFrames();
    }

    // The id must belong to a loaded quest, because the result is dereferenced unchecked.
    VeyraQuestController& Quest(const std::string& id = "q") {
        return *Get<VeyraQuestManager>().GetController(id);
    }
    QuestStatus StatusAfterAFrame(const std::string& id = "q") {
        RunFrames();
        return Quest(id).Status();
    }
    void GoToLevel(int level) {
        Get<VeyraLevelDataController>().SelectLevel(level);
        RunFrames();
    }
    void Earn(int amount, const std::string& currency = "Coin") {
        Get<VeyraInventoryDataController>().AddCurrency(amount, currency, "test");
    }
    int Coins() { return Get<VeyraInventoryDataController>().GetCurrencyValue(); }
};

TEST_F(Quests, CellsAreReadByShortNameAndWrittenBack) {
    Start({{.tags = "", .complete = Reach(2) + ";NewDay:{}"}, {.id = "b", .tags = "Daily;Chest"}});
    // An empty cell gives one empty tag and not an empty list. Several tags come back sorted.
    EXPECT_THAT(Quest().Record.Tags, ElementsAre(""));
    EXPECT_THAT(Quest("b").Record.Tags, ElementsAre("Chest", "Daily"));
    EXPECT_EQ(Quest().Record.SingleReward().Value(), 5);
    EXPECT_EQ(kivo::GetCsvSupport().converters.Write(engine::RefTo(Quest().Record.CompleteConditions)),
              R"(ReachLevel:{"Level":2};NewDay:{})");
}

TEST_F(Quests, AMalformedRowIsLoggedAndTheRowsBeforeItRun) {
    // In turn: an empty entry after the last separator, no arguments, an unknown name, a value of
    // the wrong type, and a quest that is defined only in a later row.
    for (const char* cell : {"NewDay:{};", "NewDay", "Nothing:{}", "ReachLevel:{'Level':'x'}",
                             "CompleteQuest:{'QuestId':'later'}"}) {
        SCOPED_TRACE(cell);
        Start({{}, {.id = "bad", .complete = cell}, {.id = "later"}});
        EXPECT_FALSE(log.TakeErrors().empty());
        // Reading stops at the bad row, so the valid one after it is missing too.
        EXPECT_EQ(Get<VeyraQuestManager>().GetAllControllers().size(), 1);
        EXPECT_EQ(Quest().Status(), NotCollected);
    }
}

TEST_F(Quests, EachGainedFlagIsAnnouncedAndOnlyAWaitingRewardIsPaid) {
    // The conditions are met out of order on purpose: the quest starts at level 2, is complete at
    // 3 and is shown only at 4.
    Start({{.rewards = "Currency:{'Id':'Nothing'};Currency:{'Id':'Coin','Value':7}",
            .start = Reach(2),
            .show = Reach(4),
            .complete = Reach(3)}});
    std::vector<int> announced;
    Get<kivo::SignalBus>().Subscribe<QuestStatusChangedSignal>(
        {this, [&](const auto& signal) {
             announced.push_back(static_cast<int>(signal.QuestController->Status()));
         }});

    GoToLevel(3);
    Quest().CollectReward();
    // Completed but not yet shown, the quest pays nothing.
    EXPECT_EQ(Coins(), 0);
    GoToLevel(4);
    Quest().CollectReward();
    // The second call finds the reward already taken, so the sum is 7 and not 14.
    Quest().CollectReward();
    EXPECT_EQ(Coins(), 7);
    // The status is a set of flags: 1 for started, then 4 added for completed, then 2 for shown.
    // Level 3 gives two announcements, since starting and completing are separate steps.
    EXPECT_THAT(announced, ElementsAre(1, 5, 7));
    // The unknown currency is logged and does not keep the coins from being paid.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nothing")));
}

TEST_F(Quests, CountsRunFromTheStartOfTheQuestAndSurviveARestart) {
    const std::vector<Row> rows{
        {.id = "coins", .complete = "CollectCurrency:{'CurrencyId':'Coin','Count':100}"},
        {.id = "ads", .tags = "Ads", .start = Reach(2), .complete = "WatchAdCount:{'Count':2}"},
        {.id = "skips", .complete = "SkipLevel:{'Count':2}"},
        {.id = "tagged", .tags = "", .complete = "CompleteQuestCount:{'Tag':'Ads','Count':2}"},
        {.id = "any", .complete = "CompleteQuestCount:{'Count':3}"}};
    // One round of progress for each kind of counter. The key is another currency and must not
    // count as coins.
    const auto play = [&] {
        Earn(60);
        Earn(1, "ChestRoomKey");
        Get<VeyraAdsController>().UpdateWatchedRewardedAds();
        Get<kivo::SignalBus>().Fire<LevelSkippedSignal>();
        RunFrames();
    };
    Start(rows);
    // Watched before the ads quest has started at level 2, so it does not count.
    Get<VeyraAdsController>().UpdateWatchedRewardedAds();
    GoToLevel(2);
    play();
    Earn(-20);
    // Spending lowers the count: 60 - 20 = 40 of 100.
    EXPECT_FLOAT_EQ(Quest("coins").CompletedShare(), 0.4f);
    EXPECT_FLOAT_EQ(Quest("ads").CompletedShare(), 0.5f);

    // The same table with the saved counts. The second round brings the coins to 40 + 60 = 100,
    // and the ads and the skips to two each.
    Start(rows);
    play();
    // With coins, ads and skips complete, the quest that counts any three is complete as well.
    // Only one of them carries the Ads tag, which leaves "tagged" at half.
    for (const char* id : {"coins", "ads", "skips", "any"}) EXPECT_EQ(Quest(id).Status(), NotCollected) << id;
    EXPECT_FLOAT_EQ(Quest("tagged").CompletedShare(), 0.5f);
}

TEST_F(Quests, CalendarConditionsTurnAtTheirBoundaries) {
    // A run starts at noon on Monday, 10 March 2025.
    const std::vector<std::pair<std::string, double>> cases{
        {"NewDay:{}", 12 * kHour},
        {"NewWeek:{}", 5.5 * kDay},
        {"NewMonth:{}", 21.5 * kDay},
        {"AfterTime:{'Begin':'2025-03-11T12:00:00'}", kDay},
        {"InTimeRange:{'Begin':'2025-03-12T12:00:00','End':'2025-03-13T12:00:00'};BeforeTime:{'End':'2026-01-"
         "01'}",
         2 * kDay}};
    for (const auto& [condition, seconds] : cases) {
        SCOPED_TRACE(condition);
        // The waiting time serves as the id, so no case picks up the progress saved by the one
        // before.
        const std::string id = std::to_string(seconds);
        Start({{.id = id, .complete = condition}});
        // Stops five seconds short of the boundary, and the next skip lands five seconds past it.
        engine::Time().Skip(seconds - 5);
        EXPECT_EQ(StatusAfterAFrame(id), NotCompleted);
        engine::Time().Skip(10);
        EXPECT_EQ(StatusAfterAFrame(id), NotCollected);
    }

    Start({{.id = "back", .complete = "NewMonth:{}"},
           {.id = "past", .complete = "BeforeTime:{'End':'2020-01-01'}"}});
    // Leads back to 30 November 2024. Its month number is higher than March's, so comparing months
    // without years would go wrong.
    engine::Time().Skip(-100 * kDay);
    EXPECT_EQ(StatusAfterAFrame("back"), NotCompleted) << "November of the year before is no new month";
    EXPECT_EQ(Quest("past").Status(), NotCompleted);
}

TEST_F(Quests, AResetWaitsForTheRewardAndKeepsTheQuestsPlace) {
    Start({{.complete = "CollectCurrency:{'CurrencyId':'Coin','Count':1}", .reset = "NewDay:{}"},
           {.id = "follower", .show = Reach(9), .complete = "CompleteQuest:{'QuestId':'q'}"}});
    Earn(1);
    RunFrames();
    engine::Time().Skip(kDay);
    // The new day is here, but an unclaimed reward holds the reset back.
    EXPECT_EQ(StatusAfterAFrame(), NotCollected);
    // The follower counts as completed although it is not shown yet.
    EXPECT_TRUE(Quest("follower").Has(Completed));
    Quest().CollectReward();
    // The reset now happens, and the five coins just paid do not count towards the new round,
    // which needs only one.
    EXPECT_EQ(StatusAfterAFrame(), NotCompleted);
    // The reset quest keeps its place at the front of the list.
    EXPECT_EQ(Get<VeyraQuestManager>().GetAllControllers().front()->Record.Id, "q");
}

TEST_F(Quests, ProgressThatNoLongerFitsIsRebuiltAndKeepsItsStatus) {
    // Saved progress that does not match the one condition: none at all, another condition's, a
    // type that is no progress, the bare interface, an incomplete type name, no type and null.
    for (const char* entries :
         {"", R"({"$type": "veyra.NewDayCondition.Progress, veyra"})",
          R"({"$type": "veyra.VeyraAdsData, veyra"})", R"({"$type": "veyra.ICondition.IProgress, veyra"})",
          R"({"$type": "Progress"})", "{}", "null"}) {
        SCOPED_TRACE(entries);
        log.TakeWarnings();
        Start({{.complete = Reach(1)}, {.id = "next"}},
              fmt::format(R"({{"Storage": {{"q": {{"Status": 15, "CompleteProgress": [{}]}}}}}})", entries));
        EXPECT_THAT(log.TakeWarnings(), testing::Contains(HasSubstr("no longer fits")));
        // The saved 15 has all four flags set. It survives, so a collected reward is not offered
        // again.
        EXPECT_EQ(Quest().Status(), All);
        EXPECT_TRUE(Quest().Progress->Fits(Quest().Record));
        // A quest without a saved entry starts normally beside the damaged one.
        EXPECT_EQ(Quest("next").Status(), NotCollected);
    }
}

TEST_F(Quests, TheListIsOrderedAndAClaimCollectsOnlyItsOwnRow) {
    Start({{.id = "open", .complete = Reach(9)},
           {.id = "a"},
           {.id = "b"},
           {.id = "c"},
           {.id = "d"},
           {.id = "hidden", .show = Reach(9)},
           {.id = "unstarted", .start = Reach(9), .complete = Reach(9)},
           {.id = "chest", .tags = "Daily;Chest"},
           {.id = "far", .tags = "Daily;Chest", .start = Reach(9), .complete = Reach(9)}});
    const auto popup = Open<VeyraQuestPopupPresenter>();
    auto& rows = *popup->View().ListView->listItemAdapter;
    const auto listed = [&] {
        std::vector<std::string> ids;
        for (const auto& row : rows.Models()) ids.push_back(row->Quest->Record.Id);
        return ids;
    };
    // Waiting rewards come first, then running quests, then those not started. Hidden quests and
    // those tagged Chest are left out.
    EXPECT_THAT(listed(), ElementsAre("a", "b", "c", "d", "open", "unstarted"));
    EXPECT_EQ(popup->View().ChestView->sld->Value(), 0);
    EXPECT_EQ(rows.GetPresenterAtIndex(0)->View().SldProgress->Value(), 1) << "completed";

    Tap("tabCareer");
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_FALSE(IsUsable("btnChest"));
    // Row buttons share one name, so the tap goes to the centre of the button in the given row.
    const auto claimRow = [&](int index) {
        TapAt(engine::RectOf(*rows.GetPresenterAtIndex(index)->View().BtnClaim).ScreenCenter());
    };
    Tap("tabDaily");
    claimRow(0);
    EXPECT_EQ(Coins(), 5);
    // Each row view now shows another quest than before, and answers only for the new one.
    ASSERT_THAT(listed(), ElementsAre("b", "c", "d", "open", "a", "unstarted"));
    // Index 1 now shows "c". Had the row kept its old quest, "b" would have been collected too.
    claimRow(1);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Quest("b").Status(), NotCollected);
    Tap("BtnClaimAll");
    // Pays "b" and "d", five coins each. The chest quest is also complete but is not part of this
    // claim.
    EXPECT_EQ(Coins(), 20);
    EXPECT_THAT(listed(), ElementsAre("open", "a", "b", "c", "d", "unstarted"));
    EXPECT_EQ(Quest("chest").Status(), NotCollected);
    // Scrolls to the end, so that the last row has a view to read.
    rows.SetNormalizedPosition(0);
    RunFrames();
    EXPECT_EQ(rows.GetPresenterAtIndex(5)->View().SldProgress->Value(), 0) << "not started";
    RunFor(3);
    Shot();
}

TEST_F(Quests, AToastThatIsDestroyedHearsNoMore) {
    Start({{.complete = Reach(2)}, {.id = "b", .complete = Reach(3)}});
    engine::SceneObject& toast = SpawnOnCanvas(R"({"include": "VeyraQuestNotificationView"})");
    RunFrames();
    GoToLevel(2);
    // Waits until the toast is visible, so that it is destroyed while busy.
    ASSERT_TRUE(RunUntil([] { return IsUsable("questToast"); }));
    engine::Destroy(toast);
    RunFrames();
    // Completes the second quest with no toast left to show it. Any listener still alive would act
    // on a destroyed object here.
    GoToLevel(3);
    RunFor(6);
    EXPECT_EQ(Quest("b").Status(), NotCollected);
}

// A state that does nothing, there only to be entered.
struct Resting final : IState<> {
    void Enter() override {}
    void Exit() override {}
    DESCRIBE(Resting, (IState<>))
};

// A machine whose single state is the resting one, so any current state proves that the change was
// made.
struct OneStateMachine final : StateMachine {
    OneStateMachine(kivo::ILogService& logService, kivo::SignalBus& signalBus)
        : StateMachine(States{std::make_shared<Resting>()}, logService, signalBus) {}
    DESCRIBE(OneStateMachine, (StateMachine))
};

TEST_F(Quests, TargetsRunInTurnUntilOneFails) {
    const std::string rest = ";ChangeState:{'StateName':'Resting'}";
    Start({{.target = "OpenScreen:{'PresenterName':'VeyraQuestPopupPresenter'}" + rest},
           {.id = "bad", .target = "OpenScreen:{'PresenterName':'veyraquestpopuppresenter'}" + rest}});
    // The target finds the state by its type name, so the type is registered before a redirect
    // runs.
    engine::Types().Add<Resting>();
    ChangeScene(
        [](engine::ContainerBuilder& builder) { builder.Register<OneStateMachine>().As<IStateMachine>(); });

    // Presenter names are matched by case, so the lower-case one is not found and the change of
    // state behind it is not run.
    EXPECT_THROW(Await(Quest("bad").HandleRedirect()), engine::NotFoundError);
    const engine::Task<> redirect = Quest().HandleRedirect();
    // Still empty for two reasons: the failed redirect stopped early, and this one is waiting for
    // its screen before it goes on to the second target.
    EXPECT_FALSE(Get<IStateMachine>().CurrentState());
    Await(redirect);
    EXPECT_EQ(CurrentScreen(), "VeyraQuestPopupPresenter");
    EXPECT_TRUE(Get<IStateMachine>().CurrentState());
}

}  // namespace
}  // namespace veyra
