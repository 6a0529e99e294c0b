/*
 * Runs the built game and its playtest tool through a shell and judges them by exit status,
 * captured output and the files they leave. Each test gets its own temporary folder, which serves
 * as working directory and as data home, so saves and locks don't leak between tests. Run
 * overwrites the files out and err, so a test must read or copy them before its next Run. The
 * statuses expected here are 2 for bad usage, 1 for a failure and 0 for success.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/device/preferences.h"
#include "engine/render/bitmap.h"
#include "support/temp_dir.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Runs the built programs as a user would.
class ProgramTest : public testing::Test {
protected:
    /// Runs a shell command in the test's folder and returns its exit status.
    int Run(std::string_view command) {
        // The programs are looked up beside the running test binary, so the tests work from
        // whatever directory they are started in.
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The parentheses make a subshell, so the redirections catch the output of a compound
        // command as a whole, and an exit inside it still yields a status.
        const std::string line =
            fmt::format("cd '{}' && export XDG_DATA_HOME=$PWD PATH='{}':$PATH && ({}) >out 2>err",
                        folder.Path().string(), programs.string(), command);
        const int status = std::system(line.c_str());
        return WEXITSTATUS(status);
    }

    std::string Read(const char* name) const {
        std::ifstream file(folder.Path() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    test::TempDir folder;
};

TEST_F(ProgramTest, BadUsagePrintsTheUsage) {
    for (const char* command : {"drivlo --bogus", "drivlo --size 0x9", "drivlo-playtest",
                                "drivlo-playtest --bogus -", "drivlo-playtest --now soon -"}) {
        EXPECT_EQ(Run(command), 2) << command;
        EXPECT_THAT(Read("err"), HasSubstr("Usage:")) << command;
        EXPECT_THAT(Read("out"), IsEmpty()) << command;
    }
    EXPECT_EQ(Run("drivlo --version"), 0);
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSo) {
    // If the game hung instead of giving up, timeout would end it with status 124 and fail the
    // comparison with 1.
    EXPECT_EQ(Run("env -u DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 60 drivlo"), 1);
    EXPECT_EQ(Read("err"), "There is no display to open a window on.\n");
}

TEST_F(ProgramTest, ASecondCopyIsTurnedAwayAndTheFirstQuitsOnASignal) {
    // The loop waits until the first copy holds its file lock, since a second copy started sooner
    // could win the race; kill -0 leaves the loop if the first has died. The second copy's status
    // goes to out through echo. The last wait returns the status of the first copy, so 0 means it
    // handled the signal itself; being killed by it would give 143.
    EXPECT_EQ(Run(R"(export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                     drivlo & until grep -q "FLOCK.* $! " /proc/locks; do kill -0 $! || exit; sleep 0.05; done
                     timeout 60 drivlo; echo $?; kill $!; wait $!)"),
              0);
    EXPECT_EQ(Read("out"), "1\n");
    EXPECT_THAT(Read("err"), HasSubstr("already running"));
}

TEST_F(ProgramTest, AScriptIncludesOthersTakesShotsAndPrintsOnlyStates) {
    // The include is written relative to the including script, while the shot path is relative to
    // the working folder.
    folder.Write("scripts/main.play",
                 "# A comment\n\nwait 0.1  # another\ninclude look.play\nexpect errors 0\n");
    folder.Write("scripts/look.play", "shot shots/a.png\nstate\n");
    ASSERT_EQ(Run("echo state | drivlo-playtest --size 90x160 scripts/main.play -"), 0) << Read("err");
    // MatchesRegex must match the whole text, so out may hold just two state lines: one from
    // look.play and one from the script piped in as "-".
    EXPECT_THAT(Read("out"), MatchesRegex("(\\{\"scene\":[^\n]*\"errors\":0\\}\n){2}"));
    EXPECT_EQ(engine::Bitmap::Decode(Read("shots/a.png")).height, 160);
}

TEST_F(ProgramTest, AFailedCommandNamesItsLineAndTheState) {
    for (const char* command :
         {"expect errors 1", "until scene Nowhere 0.1", "expect luck 1", "jump", "wait", "wait long",
          "tap btnNothing", "stroke 1", "include bad.play", "include none.play"}) {
        folder.Write("bad.play", fmt::format("wait 0\n{}\nstate\n", command));
        EXPECT_EQ(Run("drivlo-playtest bad.play"), 1) << command;
        EXPECT_THAT(Read("err"), AllOf(HasSubstr("bad.play:2: "), HasSubstr("{\"scene\":"))) << command;
        EXPECT_THAT(Read("out"), IsEmpty()) << command;
    }
}

TEST_F(ProgramTest, ALevelIsWrittenAsASave) {
    // The empty script /dev/null ends the run at once, leaving just the save made from the
    // options.
    ASSERT_EQ(Run("drivlo-playtest --data-dir save --level 7 --park-level 3 /dev/null"), 0) << Read("err");
    engine::Preferences save;
    save.Open(folder.Path() / "save/preferences.db");
    EXPECT_THAT(save.GetString("LD-VeyraUserLevelData"), HasSubstr("\"classic\":7"));
    EXPECT_THAT(save.GetString("LD-VeyraCarParkLevelData"), HasSubstr("\"CurrentLevel\":3"));
}

TEST_F(ProgramTest, TheMonkeyRepeatsItselfAndBreaksNothing) {
    folder.Write("monkey.play", "monkey 30\nexpect errors 0\nstate\n");
    ASSERT_EQ(Run("drivlo-playtest --seed 4 monkey.play"), 0) << Read("err");
    // Copied because the second run overwrites out; equal seeds must give the same final state.
    const std::string first = Read("out");
    Run("drivlo-playtest --seed 4 monkey.play");
    EXPECT_EQ(Read("out"), first);
}

}  // namespace
