/*
 * Tests the player's stored records and the controllers that work on them: levels, inventory,
 * daily rewards, settings and ad counts. A test usually puts small tables or stored JSON in place,
 * starts the template, acts through a controller and then reads the controller, the signals or the
 * raw preferences. Tables and stored records must be prepared before the start, as they are read
 * while the template loads. The last two tests need no framework and build a controller directly
 * over its data.
 */
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "framework/tables/blueprint_reader_manager.h"
#include "framework/user_data/handle_user_data_services.h"
#include "support/template_test.h"
#include "template/ads/ads_controller.h"
#include "template/daily_reward/daily_reward_controller.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/progress/ftue_data_controller.h"
#include "template/progress/level_data_controller.h"
#include "template/progress/level_signals.h"
#include "template/session/game_session_data_controller.h"
#include "template/settings/setting_data_controller.h"
#include "template/user_data/user_data_manager.h"

namespace veyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LevelStatus = LevelData::Status;

class Records : public test::TemplateTest {
protected:
    static engine::Preferences& Store() { return engine::System<engine::Preferences>(); }

    void Table(const std::string& name, std::string_view csv) {
        AddAsset("resources/BlueprintData/Veyra" + name + ".csv", csv);
    }
    // Ids are single letters so that lists can be compared as text. A is the default car, C has no
    // shop row, and "a" differs from A only in case.
    void UseSmallTables() {
        Table("Item",
              "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
              "A,,,,Car,true\nB,,,,Car,false\nC,,,,Car,false\na,,,,Hat,false\n");
        Table("Shop",
              "Id,UnlockType,CurrencyID,Price\nA,SoftCurrency,Coin,0\nB,Ads,,3\na,SoftCurrency,Coin,5\n");
        Table("Currency",
              "Id,Name,IconAddressable,Max,FlyingObject\n"
              "Coin,,,2147483647,\nChestRoomKey,,,9,\nTemp_ChestRoomKey,,,9,\n");
    }

    VeyraLevelDataController& Levels() const { return Get<VeyraLevelDataController>(); }
    VeyraInventoryDataController& Inventory() const { return Get<VeyraInventoryDataController>(); }
    VeyraDailyRewardController& Daily() const { return Get<VeyraDailyRewardController>(); }

    template <class Signal>
    std::shared_ptr<std::vector<Signal>> Hear() {
        // The list is shared with the subscriber, so it stays valid for both. It holds only
        // signals fired after Hear was called.
        auto heard = std::make_shared<std::vector<Signal>>();
        Get<kivo::SignalBus>().Subscribe<Signal>(
            {this, [heard](const Signal& signal) { heard->push_back(signal); }});
        return heard;
    }

    static std::string Ids(const VeyraInventoryDataController::Items& items) {
        std::string ids;
        for (const auto& item : items) ids += item->Id;
        return ids;
    }

    /// The daily cycle after that many more hours: a letter for each day's status.
    std::string CycleAfter(double hours) {
        // The hours add up over successive calls. Zero hours simply runs the check again at the
        // current time.
        engine::Time().Skip(hours * 3600);
        Await(Daily().CheckRewardStatus());
        std::string days;
        for (const RewardStatus status : Get<VeyraDailyRewardData>().RewardStatus)
            days += "LUC"[static_cast<int>(status)];
        return days;
    }
};

TEST_F(Records, SurviveARestartInTheirStoredForm) {
    StartTemplate();
    Levels().PassCurrentLevel("classic", 3);
    Inventory().AddCurrency(40, "Coin", "test");
    Get<VeyraSettingDataController>().SetMusicOnOff();
    Get<VeyraSettingDataController>().SetVibrationOnOff();
    Get<VeyraAdsController>().UpdateWatchedRewardedAds();
    EXPECT_TRUE(VeyraFTUEDataController(Get<VeyraFTUEData>()).TryCompleteStep("draw"));
    // Unlocks the first day before the restart, so the reward found claimable at the end also has
    // a stored record behind it.
    CycleAfter(0);
    Restart();

    auto stored = engine::ParseJson(Store().GetString("LD-VeyraUserLevelData"));
    stored.erase("TimeStamp");
    const std::string levels =
        R"({"1":{"Level":1,"LevelStatus":1,"StarCount":3,"LoseCount":0,"WinCount":1}})";
    EXPECT_EQ(stored["ControllerType"], "VeyraLevelDataController");
    EXPECT_EQ(stored["UnlockedFeature"], 318);
    // The older single-level field stays at 1 while the entry for "classic" moves to 2. After
    // loading, CurrentLevel reports 2, so the mode's entry is the one that counts.
    EXPECT_EQ(stored["CurrentLevel"], 1);
    EXPECT_EQ(stored["ModeToCurrentLevel"].dump(), R"({"classic":2})");
    EXPECT_EQ(stored["LevelToLevelData"]["1"], engine::ParseJson(levels)["1"]);
    // Levels of the main mode are written twice, under the old key and under the mode, and the two
    // must agree.
    EXPECT_EQ(stored["ModeToLevelToLevelData"]["classic"], stored["LevelToLevelData"]);

    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 40);
    EXPECT_FALSE(Get<VeyraSettingDataController>().IsMusicOn());
    EXPECT_FALSE(Get<VeyraSettingDataController>().IsVibrationOn());
    EXPECT_EQ(Get<VeyraAdsController>().WatchedAdsCount(), 1);
    // One opening for each of the two launches.
    EXPECT_EQ(Get<VeyraGameSessionDataController>().OpenTime(), 2);
    EXPECT_FALSE(VeyraFTUEDataController(Get<VeyraFTUEData>()).TryCompleteStep("draw"));
    EXPECT_TRUE(Daily().CanClaimReward());
}

TEST_F(Records, FromBeforeModesBecomeTheMainMode) {
    // Has none of the per-mode maps, and its entry for level 7 is null. The null must be tolerated
    // and not counted, so the highest level is 6.
    Store().SetString("LD-VeyraUserLevelData", R"({"CurrentLevel": 7, "TimeStamp": 1000000,
        "LevelToLevelData": {"6": {"Level": 6, "LevelStatus": 1, "StarCount": 2}, "7": null}})");
    StartTemplate();
    EXPECT_EQ(Levels().CurrentLevel(), 7);
    EXPECT_EQ(Levels().MaxLevel(), 6);

    const double before = Get<VeyraUserLevelData>().TimeStamp;
    // Stops game time. The time stamp must still advance, so it does not depend on the time scale.
    engine::Time().scale = 0;
    RunFrames(60);
    // Sixty frames add up to one second in steps of about 0.017. A float near 1000000 has a
    // spacing of 0.0625 and would lose every such step, so the sum needs a double.
    EXPECT_NEAR(Get<VeyraUserLevelData>().TimeStamp - before, 1, 0.001) << "after 277 hours of play";
}

TEST_F(Records, ADamagedOneCostsOnlyItself) {
    // Text that breaks off and a bare null both count as damaged, which gives the two errors
    // below. The intact ads record must load as usual.
    Store().SetString("LD-VeyraUserLevelData", "{\"ModeTo");
    Store().SetString("LD-VeyraCommonData", "null");
    Store().SetString("LD-VeyraAdsData", R"({"WatchedRewardedAds": 4})");
    StartTemplate();
    EXPECT_EQ(log.TakeErrors().size(), 2);
    // The unreadable text is kept under a key of its own, while the record itself starts over at
    // level 1.
    EXPECT_EQ(Store().GetString("LD-VeyraUserLevelData.damaged"), "{\"ModeTo");
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    EXPECT_EQ(Get<VeyraAdsController>().WatchRewardedAds(), 4);
    EXPECT_EQ(Get<VeyraGameSessionDataController>().OpenTime(), 1);
}

TEST_F(Records, LevelOutcomesAreAnnouncedMidwayAndSaved) {
    StartTemplate();
    std::vector<std::string> seen;
    Get<kivo::SignalBus>().Subscribe<LevelEndedSignal>(
        {this, [&](const LevelEndedSignal& signal) {
             // Read inside the handler to see how much is already counted when the signal fires. A
             // loss is announced before it is counted (0 lost), a win after it is counted (1 won).
             const auto entry = Levels().GetCurrentLevelData();
             seen.push_back(fmt::format("level {} win {} after {}s, {} won {} lost", signal.Level,
                                        signal.IsWin, signal.Time, entry->WinCount, entry->LoseCount));
         }});
    Levels().SelectLevel(5);
    Levels().PlayCurrentLevel();
    engine::Time().Skip(10);
    Levels().LoseCurrentLevel();
    Levels().PlayCurrentLevel();
    // Time adds up over attempts at the level: 10 and 32.7 seconds make 42.7, reported as 42.
    engine::Time().Skip(32.7);
    Levels().PassCurrentLevel("classic", 3);
    EXPECT_THAT(seen, ElementsAre("level 5 win false after 10s, 0 won 0 lost",
                                  "level 5 win true after 42s, 1 won 1 lost"));
    EXPECT_EQ(Levels().LevelLostThisSession(), 1);
    // Found in the store without a restart, so the outcome is saved right away.
    EXPECT_THAT(Store().GetString("LD-VeyraUserLevelData"), HasSubstr(R"("classic":6)"));

    // Goes back to a level that is already won. The first skip must not take away its 3 stars; the
    // second marks level 6 as skipped.
    Levels().SelectLevel(5);
    Levels().SkipCurrentLevel();
    Levels().SkipCurrentLevel();
    EXPECT_EQ(Levels().GetLevelData(5)->StarCount, 3);
    EXPECT_EQ(Levels().GetLevelData(6)->LevelStatus, LevelStatus::Skipped);
    // The highest level won stays at 5, while the number of surpassed levels also takes in the
    // skipped level 6.
    EXPECT_EQ(Levels().MaxLevel(), 5);
    EXPECT_EQ(Levels().TotalLevelSurpassed(), 6);
    EXPECT_EQ(Levels().CurrentLevel(), 7);
    EXPECT_EQ(Levels().CurrentModeLevel("night"), 1);
}

TEST_F(Records, RewardLevelsLookAhead) {
    UseSmallTables();
    Table("Level",
          "Level,PrefabName,Description,Rewards,AltReward\n1,,,,\n2,,,\"A,B\",Coin:50\n3,,,,\n4,,,,\n5,,,A,"
          "\n6,,,,\n");
    StartTemplate();
    // Rewards are at levels 2 and 5. Level 1 is one of two steps (0.5), level 3 is the first of
    // three steps after level 2 (1/3), and beyond level 5 nothing lies ahead, so the result is 0.
    for (const auto& [level, progress] : {std::pair{1, 0.5f}, {2, 1}, {3, 1 / 3.f}, {6, 0}, {40, 0}}) {
        EXPECT_FLOAT_EQ(Levels().GetRewardProgress(level), progress) << level;
    }
    // Looks ahead to level 2, which offers A and B. A is owned from the start, so B is next. From
    // level 3 only A at level 5 is left, hence no reward id.
    EXPECT_EQ(Levels().GetRewardId(1), "B");
    EXPECT_EQ(Levels().GetRewardId(3), std::nullopt);
    EXPECT_EQ(Levels().GetAltReward(1)->at("Coin"), 50);
}

TEST_F(Records, CurrencyIsCappedAndNeverOverspent) {
    UseSmallTables();
    StartTemplate();
    const auto updates = Hear<OnUpdateCurrencySignal>();
    const auto refusals = Hear<OnNotEnoughCurrencySignal>();
    constexpr int kMost = std::numeric_limits<int>::max();

    Inventory().AddCurrency(30, "Coin", "win");
    EXPECT_FALSE(Inventory().PayCurrency(50, "Coin", "shop"));
    EXPECT_TRUE(Inventory().PayCurrency(10, "Coin", "shop"));
    // The balance is 20 here, so just kMost - 20 fits. The signal reports the amount really added,
    // and the total earned stops at the limit instead of overflowing.
    Inventory().AddCurrency(kMost, "Coin", "win");
    EXPECT_EQ(refusals->size(), 1);
    EXPECT_EQ(updates->back().Amount, kMost - 20);
    EXPECT_EQ(Inventory().GetCurrencyData()->TotalEarned, kMost);
    // Twice the largest int does not fit into an int. A wrapped product would look cheap, so the
    // price must be worked out without overflow.
    EXPECT_FALSE(Inventory().IsAffordCurrency({{"Coin", kMost}}, 2));

    Inventory().AddCurrency(3, "ChestRoomKey", "test");
    Inventory().ResetTempCurrency("ChestRoomKey");
    // The temporary currency is capped at 9 as well, so 9 of the 20 arrive. Applying them to the 3
    // keys would give 12; the cap of 9 leaves room for 6.
    Inventory().AddCurrency(20, "Temp_ChestRoomKey", "level");
    Inventory().ApplyTempCurrency("ChestRoomKey");
    EXPECT_EQ(updates->back().Amount, 6);
    EXPECT_TRUE(Inventory().IsCurrencyFull("ChestRoomKey"));

    EXPECT_THROW(Inventory().GetCurrencyValue("Gem"), engine::NotFoundError);
    EXPECT_EQ(test::ErrorOf([&] { Inventory().AddGenericReward("Gem", 1, "test"); }),
              "Need to implemented!!!");
}

TEST_F(Records, ItemsFollowTheTablesEvenWhenThoseLoadFirst) {
    UseSmallTables();
    Store().SetString("LD-VeyraInventoryData", R"({"CategoryToChosenItem": {"Car": "Gone"}, "IDToItemData": {
        "Gone": {"Id": "Gone", "CurrentStatus": 0}, "B": {"Id": "B", "CurrentStatus": 1, "RemainingAdsProgress": 1}}})");
    // Installs without the usual start, so that the test can load the tables before the user data.
    InstallTemplate();
    RunFrames();
    Await(Get<kivo::BlueprintReaderManager>().LoadBlueprint());
    Await(Get<UserDataManager>().LoadUserData());

    // The stored B comes first and the items added from the tables follow. "Gone" is dropped
    // because no table has it.
    EXPECT_EQ(Ids(Inventory().GetAllItems()), "BACa");
    EXPECT_EQ(Ids(Inventory().GetAllItemWithOrder()), "AaBC");
    EXPECT_EQ(Ids(Inventory().GetAllItems("Car", UnlockType::Ads | UnlockType::Gift)), "B");
    // An item without a shop row still exists but counts as locked.
    EXPECT_EQ(Ids(Inventory().GetAllItems({}, UnlockType::All, {}, {Status::Locked})), "C");
    EXPECT_EQ(Inventory().GetItemData("B")->RemainingAdsProgress, 1);
    // The stored choice no longer exists, so the default car takes over. The hats have no default
    // item, hence no choice.
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Car"), "A");
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Hat"), std::nullopt);
    EXPECT_THROW(Inventory().GetItemData("C"), engine::NotFoundError) << "it has no shop row";
}

TEST_F(Records, ABrokenItemTableCostsNoItem) {
    UseSmallTables();
    StartTemplate();
    // Makes B both owned and selected, which is the progress that the broken tables must not cost.
    Inventory().SetOwnedItemData(Inventory().GetItemData("B"), true);

    const std::string header = "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n";
    // First a table with a duplicate id, then one with a header and no rows.
    for (const std::string& csv : {header + "A,,,,Car,true\nA,,,,Car,true\nB,,,,Car,false\n", header}) {
        Relaunch();
        // The small tables are supplied again for each launch, then the broken item table takes
        // the place of the good one.
        UseSmallTables();
        Table("Item", csv);
        StartTemplate();
        // The errors about the broken table are expected and dropped; what matters is the
        // inventory that comes out.
        log.TakeErrors();
        ASSERT_TRUE(Inventory().HasItem("B")) << csv;
        EXPECT_EQ(Inventory().TryGetItemData("B")->CurrentStatus, Status::Owned);
        EXPECT_EQ(Inventory().GetCurrentItemSelected("Car"), "B");
        EXPECT_THAT(Inventory().GetAllItems("Hat"), IsEmpty());
    }
}

TEST_F(Records, TheDailyCycleUnlocksOneDayAtATime) {
    UseSmallTables();
    // The row without a day continues day 2, so that day gives 20 coins and item B.
    Table("DailyReward",
          "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n"
          "1,,Coin,10,,,,true,true\n2,,Coin,20,,,,true,true\n,,B,1,,,,true,true\n3,,Coin,40,,,,true,true\n");
    StartTemplate();
    EXPECT_EQ(CycleAfter(0), "ULL");
    EXPECT_EQ(CycleAfter(23.9), "ULL");
    // Five more days have passed, yet only one more day is unlocked.
    EXPECT_EQ(CycleAfter(120), "UUL");
    EXPECT_EQ(Daily().GetCurrentDayIndex(), 1);

    Daily().ClaimAllAvailableReward({});
    // Days 1 and 2 pay 10 and 20 coins.
    EXPECT_EQ(Inventory().GetCurrencyValue(), 30);
    EXPECT_EQ(Inventory().GetItemData("B")->CurrentStatus, Status::Owned);
    EXPECT_EQ(CycleAfter(24), "CCU");
    EXPECT_EQ(CycleAfter(24), "CCU") << "no new cycle while a day is unclaimed";
    Daily().ClaimAllAvailableReward({});
    // With the third day claimed too, the cycle is complete and the next check starts a new one
    // without further hours.
    EXPECT_EQ(CycleAfter(0), "ULL");

    // Adds a fourth status for which the table has no row. Claiming throws there, but day 1 has
    // already been claimed by then.
    Get<VeyraDailyRewardData>().RewardStatus.push_back(RewardStatus::Unlocked);
    EXPECT_THROW(Daily().ClaimAllAvailableReward({}), engine::NotFoundError);
    EXPECT_EQ(CycleAfter(0), "CLLU") << "a day without a row stays claimable";
    EXPECT_THROW(Daily().UnlockDailyReward(0), engine::OutOfRangeError);
}

TEST(AdRevenue, IsSummedAtEachMultipleOfTheCycle) {
    VeyraAdsData data;
    VeyraAdsController ads(data);
    const auto sum = [&](int circle) { return ads.TryGetCircleSumInterstitialAndRewardedAdsRevenue(circle); };
    // Zero impressions count as a multiple of the cycle, so the answer is 0 and not an empty
    // optional.
    EXPECT_EQ(sum(5), 0);
    for (int revenue = 1; revenue <= 10; ++revenue) ads.CountAdsImpression(revenue);
    // Ten impressions are a multiple of 5, and the last five sum to 6 + 7 + 8 + 9 + 10 = 40. Ten
    // is no multiple of 4, and a cycle of 0 must not lead to a division by zero.
    EXPECT_EQ(sum(5), 40);
    EXPECT_EQ(sum(10), 55);
    EXPECT_EQ(sum(4), std::nullopt);
    EXPECT_EQ(sum(0), std::nullopt);
}

TEST(SoundSwitches, ForgetTheVolumeAndClampWhatIsSet) {
    VeyraUserSettingData data;
    kivo::SoundSetting sound;
    VeyraSettingDataController settings(data, sound);
    settings.SetSoundValue(0.4f);
    // Switching off sets the value to 0 and keeps no copy of the former one, so switching on again
    // can only go to full volume.
    settings.SetSoundOnOff();
    EXPECT_EQ(settings.SoundValue(), 0);
    settings.SetSoundOnOff();
    EXPECT_EQ(settings.SoundValue(), 1) << "not the 0.4 from before";

    for (const auto& [value, clamped] : {std::pair{1.5f, 1.f}, {-2.f, 0.f}, {0.25f, 0.25f}}) {
        settings.SetMusicValue(value);
        EXPECT_EQ(sound.MusicValue.Value(), clamped) << value;
        // Being on is the same as having a value above 0, so clamping -2 to 0 also switches the
        // music off.
        EXPECT_EQ(settings.IsMusicOn(), clamped > 0) << value;
    }
}

}  // namespace
}  // namespace veyra
