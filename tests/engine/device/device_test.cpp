/*
 * Runs the device layer against real files in a temporary folder: preferences, the claim on the
 * data folder, the settings file, pause, focus and quitting. The last test covers the bars around
 * the game view. The fixture builds a fresh engine for each test and gathers console messages in
 * log, so a test can tell a fault that is logged from one that is thrown. What reached the disk is
 * judged by opening the same file with a second Preferences, as Flush is what carries changes
 * there.
 */
#include "engine/device/device.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/device/preferences.h"
#include "engine/device/window.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceTest : public testing::Test {
protected:
    // A new object on the same file sees what is on disk, not the pending changes of the object
    // under test.
    Preferences Reopened() const {
        Preferences preferences;
        preferences.Open(file);
        return preferences;
    }

    // The order of these members matters. The file path needs the folder, the listener writes to
    // log, and the device comes from the engine. In destruction the engine goes first, while the
    // listener and log can still take its messages.
    test::TempDir folder;
    std::filesystem::path file = folder.Path() / "preferences.db";
    std::vector<std::string> log;
    ConsoleListener listener{[this](Severity, std::string_view message) { log.emplace_back(message); }};
    Engine engine;
    Device& device = System<Device>();
};

TEST_F(DeviceTest, PreferencesKeepExactlyWhatWasFlushed) {
    // The length is given because the text holds a zero byte, where a plain literal would end. It
    // is 29 characters, the zero, and two bytes for the last letter.
    const std::string awkward("'; DROP TABLE preferences; --\0ü", 32);
    Preferences preferences = Reopened();
    preferences.SetString(awkward, awkward);
    preferences.SetString("digits", "007");
    preferences.SetString("empty", "");
    preferences.SetInt("number", -7);
    preferences.SetInt("deleted", 1);
    ASSERT_TRUE(preferences.Flush());
    preferences.DeleteKey("deleted");
    ASSERT_TRUE(preferences.Flush());
    preferences.SetInt("unflushed", 1);

    const Preferences saved = Reopened();
    EXPECT_EQ(saved.GetString(awkward), awkward);
    EXPECT_EQ(saved.GetString("digits"), "007");
    // A stored text is not converted to a number, even if it consists of digits, so the fallback 3
    // comes back.
    EXPECT_EQ(saved.GetInt("digits", 3), 3);
    // A stored empty text is a value and does not bring up the fallback.
    EXPECT_EQ(saved.GetString("empty", "missing"), "");
    EXPECT_EQ(saved.GetInt("number"), -7);
    EXPECT_FALSE(saved.HasKey("deleted") || saved.HasKey("unflushed"));
}

TEST_F(DeviceTest, AFailedFlushKeepsThePreviousSaveAndIsTriedAgain) {
    Preferences preferences = Reopened();
    preferences.SetInt("coins", 1);
    preferences.Flush();

    // A link to nowhere in the journal's place makes writing fail, even for root.
    const std::filesystem::path journal = file.string() + "-journal";
    std::filesystem::create_symlink("no/such/folder", journal);
    preferences.SetInt("coins", 2);
    EXPECT_FALSE(preferences.Flush());
    EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save")));
    std::filesystem::remove(journal);
    // The failed attempt must leave the old value 1 readable on disk.
    EXPECT_EQ(Reopened().GetInt("coins"), 1);

    // The 2 is not set again: the change has to stay pending after a failure for this Flush to
    // write it.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(Reopened().GetInt("coins"), 2);
}

TEST_F(DeviceTest, EveryDamagedStoreIsSetAside) {
    // Two rounds show that the second damaged file gets a number of its own and does not overwrite
    // the first.
    for (const std::string number : {"1", "2"}) {
        folder.Write("preferences.db", "not-a-database-" + number);
        Preferences preferences = Reopened();
        preferences.SetInt("coins", 5);
        EXPECT_TRUE(preferences.Flush());
        EXPECT_EQ(Reopened().GetInt("coins"), 5);
    }
    for (const std::string number : {"1", "2"}) {
        std::string kept;
        std::ifstream(file.string() + ".damaged-" + number) >> kept;
        EXPECT_EQ(kept, "not-a-database-" + number);
    }
    // One message for each damaged file; opening the repaired store adds none.
    EXPECT_THAT(log, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
}

TEST_F(DeviceTest, ADataFolderServesOneCopyAtATime) {
    {
        const DataFolder first(folder.Path() / "new");
        // The folder is taken for as long as first lives, even within the same process. The end of
        // the block gives it back.
        EXPECT_THROW(DataFolder second(first.Path()), Error);
    }
    EXPECT_NO_THROW(DataFolder next(folder.Path() / "new"));
}

TEST_F(DeviceTest, ReadsItsSettingsAndNamesAFault) {
    folder.Write("device.json",
                 R"({"reachable": false, "ads": "no_fill", "remote_config": {"a": "b", "n": 3}})");
    device.OpenDataFolder(folder.Path());
    EXPECT_FALSE(device.settings.isReachable);
    EXPECT_EQ(device.settings.ads, DeviceSettings::Ads::NoFill);
    // The number 3 arrives as the text "3".
    EXPECT_THAT(device.settings.remoteConfig, ElementsAre(testing::Pair("a", "b"), testing::Pair("n", "3")));

    folder.Write("device.json", R"({"ads": "sometimes"})");
    device.OpenDataFolder(folder.Path());
    // A bad setting is logged with the file and the member, not thrown. The single entry also
    // shows that the first load logged nothing.
    EXPECT_THAT(log, ElementsAre(HasSubstr("device.json: ads")));
}

TEST_F(DeviceTest, APauseLosesTheFocusButNotTheReverse) {
    device.pauseChanged.Add({&engine, [&](bool isOn) { log.push_back(fmt::format("pause {}", isOn)); }});
    device.focusChanged.Add({&engine, [&](bool isOn) { log.push_back(fmt::format("focus {}", isOn)); }});
    device.SetFocused(false);
    device.SetFocused(true);
    device.SetPaused(true);
    // Pausing twice is reported once.
    device.SetPaused(true);
    device.SetPaused(false);
    // Focus is lost before the pause is announced and returns after it ends. Losing the focus
    // alone brings no pause.
    EXPECT_THAT(log, ElementsAre("focus false", "focus true", "focus false", "pause true", "pause false",
                                 "focus true"));
}

TEST_F(DeviceTest, QuittingSavesEvenIfASubscriberFails) {
    device.OpenDataFolder(folder.Path());
    // Sets a value and then throws, so the value is on disk only if Quit gets past the error and
    // still saves.
    device.quitting.Add({&engine, [] {
                             System<Preferences>().SetInt("coins", 9);
                             throw Error("Too late");
                         }});
    device.Quit();
    EXPECT_EQ(Reopened().GetInt("coins"), 9);
}

TEST(GameView, HasBarsOnlyBeyondTheSupportedShapes) {
    EXPECT_EQ(GameViewIn({540, 960}), (Viewport{{0, 0}, {540, 960}}));
    // Too wide: the width is held to 3/4 of the height, 810 of 1920, and the other 1110 make two
    // bars of 555.
    EXPECT_EQ(GameViewIn({1920, 1080}), (Viewport{{555, 0}, {810, 1080}}));
    // Too tall: the height is held to 7/3 of the width, 700 of 1000, which leaves bars of 150.
    EXPECT_EQ(GameViewIn({300, 1000}), (Viewport{{0, 150}, {300, 700}}));
}

}  // namespace
}  // namespace engine
