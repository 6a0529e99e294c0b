/*
 * Checks how user records are created, stored under LD- keys in the preferences, and saved on
 * pause and quit. Purse is the record most tests use; Load returns the live instance, and reading
 * the preferences directly shows what was written. Relaunch ends one run and begins the next on
 * the same stored data, after which StartFramework must be called again.
 */
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "framework/application/application_signals.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/handle_user_data_services.h"
#include "framework/user_data/sound_setting.h"
#include "support/framework_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;

struct Purse final : ILocalData {
    // Applies to a record that has nothing stored: a fresh Purse from the store holds 10 coins,
    // while one made directly holds 0. The tests use that difference to tell the two apart.
    void Init() override { Coins = 10; }
    void OnDataLoaded() override { ++loads; }

    int Coins = 0;
    std::vector<int> Keys{1};
    // Left out of DESCRIBE, so it is not stored and counts the loads of this instance alone.
    int loads = 0;

    DESCRIBE(Purse, (ILocalData), Coins, Keys)
};

struct UserData : test::FrameworkTest {
    UserData() { StartFramework(); }

    IHandleUserDataServices& Store() { return Get<IHandleUserDataServices>(); }
    std::shared_ptr<Purse> LoadPurse() { return Store().Load<Purse>().Result(); }
    static engine::Preferences& Preferences() { return engine::System<engine::Preferences>(); }
    static engine::Device& Device() { return engine::System<engine::Device>(); }
};

TEST_F(UserData, RecordsComeBackAfterAQuitInTheirStoredForm) {
    LoadPurse()->Coins += 5;
    Store().Load<SoundSetting>().Result()->MusicValue.Set(0.5f);
    Relaunch();
    StartFramework();

    EXPECT_EQ(Preferences().GetString("LD-SoundSetting"),
              R"({"MasterVolume":{"Value":true},"MuteMusic":{"Value":false},"MuteSound":{"Value":false},)"
              R"("MusicValue":{"Value":0.5},"SoundValue":{"Value":1.0}})");
    EXPECT_EQ(LoadPurse()->Coins, 15);
    // Keys already holds 1 before loading, so a loader that appended to the list would give two
    // entries.
    EXPECT_THAT(LoadPurse()->Keys, ElementsAre(1));
    // The calls above returned the same live instance, so the record was loaded once.
    EXPECT_EQ(LoadPurse()->loads, 1);
}

TEST_F(UserData, TheFirstInstanceStaysLiveUntilItIsRebound) {
    LoadPurse();
    const auto other = std::make_shared<Purse>();
    Store().Save(other);
    EXPECT_FALSE(Preferences().HasKey("LD-Purse"));
    Store().Save(other, true);
    EXPECT_EQ(Preferences().GetString("LD-Purse"), R"({"Coins":0,"Keys":[1]})");
    // Saving other with the flag wrote its text but did not make it live: SaveAll writes the first
    // instance over it, and 0 coins become 10 again. Rebind is what changes the instance that Load
    // returns.
    Store().SaveAll();
    EXPECT_EQ(Preferences().GetString("LD-Purse"), R"({"Coins":10,"Keys":[1]})");
    Store().Rebind(engine::InstanceOf(other));
    EXPECT_EQ(LoadPurse(), other);
}

TEST_F(UserData, ADamagedRecordStartsAfreshAndItsTextIsKept) {
    for (const std::string text : {R"({"Coins":4,"Ke)", "null", "[3]", R"({"Coins":"many"})"}) {
        // A new run is needed for each text, because a Purse that is already live would be
        // returned without reading the preferences. The text is set after the start so that
        // nothing saved by the previous run replaces it.
        Relaunch();
        StartFramework();
        Preferences().SetString("LD-Purse", text);
        EXPECT_EQ(LoadPurse()->Coins, 10) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load data LD-Purse"));
        EXPECT_EQ(Preferences().GetString("LD-Purse.damaged"), text);
    }
}

TEST_F(UserData, APauseSavesEvenIfASubscriberThrows) {
    double away = 0;
    auto& bus = Get<SignalBus>();
    bus.Subscribe<ApplicationPauseSignal>({this, [](const ApplicationPauseSignal& signal) {
                                               if (signal.PauseStatus) throw engine::Error("boom");
                                           }});
    bus.Subscribe<UpdateTimeAfterFocusSignal>(
        {this, [&](const UpdateTimeAfterFocusSignal& signal) { away = signal.MinimizeTime; }});
    LoadPurse()->Coins = 77;
    RunFor(1);

    engine::LogFailureOf([] { Device().SetPaused(true); });
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom"));
    // The clock moves on while the device is paused, and those 90 seconds are what the signal must
    // report on return.
    engine::Time().Skip(90);
    Device().SetPaused(false);
    EXPECT_NEAR(away, 90, 1e-3);

    // A second Preferences object opened on the file shows that the pause wrote to disk and not
    // just to memory.
    engine::Preferences onDisk;
    onDisk.Open(dataFolder.Path() / "preferences.db");
    EXPECT_EQ(onDisk.GetString("LD-Purse"), R"({"Coins":77,"Keys":[1]})");
}

TEST_F(UserData, AQuitSavesEvenIfASubscriberThrows) {
    Get<SignalBus>().Subscribe<ApplicationQuitSignal>({this, [] { throw engine::Error("boom"); }});
    LoadPurse()->Coins = 77;
    engine::LogFailureOf([] { Device().quitting(); });
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom"));
    EXPECT_EQ(Preferences().GetString("LD-Purse"), R"({"Coins":77,"Keys":[1]})");
    Get<SignalBus>().LateDispose();
}

}  // namespace
}  // namespace kivo
