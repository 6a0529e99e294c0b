/*
 * Plays the scripts named on the command line in turn on one Playtest, so each goes on from where
 * the one before left the game. Declare binds the options to the settings, and only a successful
 * parse reaches Play, which builds the game, the finger and the script runner in that order. The
 * exit status is 0 on success, 2 for a bad command line and 1 for a later failure.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/errors.h"
#include "engine/device/display.h"
#include "engine/device/window.h"
#include "playtest/facts.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

/// A fresh folder that goes with everything in it.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw engine::Error("Cannot make a temporary folder.");
    }
    // Takes an error code so that a failed clean-up does not throw out of the destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // mkdtemp overwrites the X's in place, so this has to be a writable string, filled before the
    // constructor's body runs.
    std::string path = std::filesystem::temp_directory_path() / "drivlo-playtest-XXXXXX";
};

/// Adds an option that `parse` reads into `value`.
template <class T, class Parse>
CLI::Option* AddParsed(CLI::App& app, const std::string& name, T& value, Parse parse,
                       const std::string& help) {
    // Runs during app.parse, after AddParsed has returned: name and parse are therefore copied,
    // while value is a reference that must still be alive then.
    const auto read = [&value, name, parse](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed) throw CLI::ConversionError(text, name);
        value = *parsed;
    };
    return app.add_option_function<std::string>(name, read, help);
}

void Declare(CLI::App& app, PlaytestSettings& settings, std::vector<std::string>& scripts) {
    drivlo::GameSettings& game = settings.game;
    app.add_option("--data-dir", game.dataFolder, "The player's data (default: a temporary folder)")
        ->type_name("DIR");
    app.add_option("--assets", game.extraAssets, "Content that lies over the shipped content")
        ->type_name("DIR");
    app.add_option("--level", settings.level, "Start from a save at this level")->check(CLI::PositiveNumber);
    app.add_option("--park-level", settings.parkLevel, "The same for the car park")
        ->check(CLI::PositiveNumber);
    AddParsed(app, "--size", game.viewSize, engine::ParseSize, "Default: 540x960")->type_name("WxH");
    // The lower bound keeps FrameSeconds from dividing by zero.
    app.add_option("--fps", settings.framesPerSecond, "Virtual frames a second (default: 60)")
        ->check(CLI::Range(1, 10'000));
    app.add_option("--seed", game.engine.seed, "Default: 1");
    AddParsed(app, "--now", game.engine.virtualStart, engine::DateTime::Parse, "When the run starts")
        ->type_name("ISO8601");
    app.add_option("--jitter", settings.jitter,
                   "Move each point of a stroke by up to this much of the panel");
    app.add_flag("--render", settings.drawsEveryFrame, "Draw every frame");
    app.add_option("script", scripts, "Scripts to play in turn; - is standard input")->required();
    app.failure_message(CLI::FailureMessage::help);
}

int Play(PlaytestSettings settings, const std::vector<std::string>& scripts) {
    // Declared before the game so that it is destroyed after it: the folder is removed only once
    // the game that uses it is gone.
    std::optional<ScratchFolder> scratch;
    if (settings.game.dataFolder.empty()) settings.game.dataFolder = scratch.emplace().path;
    settings.game.viewSize = engine::GameViewIn(settings.game.viewSize).size;

    Playtest playtest(settings);
    Finger finger(playtest, settings.game.engine.seed, settings.jitter);
    ScriptRunner runner(playtest, finger);
    // Caught here, while the game still exists, so that its facts can be printed under the
    // message.
    try {
        for (const std::string& script : scripts) runner.Run(script);
    } catch (const engine::Error& error) {
        std::cerr << error.what() << '\n' << StateLine(playtest) << '\n';
        return kFailure;
    }
    return 0;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try {
    CLI::App app("Plays Drivlo from scripts, without a window, on a virtual clock.", "drivlo-playtest");
    playtest::PlaytestSettings settings;
    settings.game.engine.virtualStart = engine::DateTime(2025, 6, 2, 12);
    std::vector<std::string> scripts;
    playtest::Declare(app, settings, scripts);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too, but exit returns 0 for it; other codes
        // become kBadUsage.
        return app.exit(error) == 0 ? 0 : playtest::kBadUsage;
    }
    return playtest::Play(settings, scripts);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return playtest::kFailure;
}
