/*
 * Starts the game from the command line: `main` parses the options, and `Play` opens the window,
 * builds the game and advances it from the main loop until that returns. The exit code is 0 after
 * a normal run, 1 for an exception and 2 for bad arguments.
 */
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/assets/asset_database.h"
#include "engine/device/data_folder.h"
#include "engine/device/display.h"
#include "engine/device/main_loop.h"
#include "engine/device/window.h"
#include "engine/render/program_cache.h"
#include "engine/ui/sprite.h"
#include "game/app/game.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr int kIconSize = 128;

struct Options {
    std::string dataFolder;
    std::string size;
    std::string deepLink;
};

void Declare(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "drivlo " DRIVLO_VERSION);
    app.add_option("--data-dir", options.dataFolder,
                   "Where the player's data lives (default: $XDG_DATA_HOME/drivlo)")
        ->type_name("DIR");
    app.add_option("--size", options.size, "The window's size (default: 540x960)")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            // CLI11 takes an empty string as valid and any other as the error message.
            return engine::ParseSize(text) ? "" : "expected a size like 540x960";
        });
    app.add_option("url", options.deepLink, "A deep link to open")
        ->type_name("URL")
        ->check([](const std::string& text) {
            return text.find(':') != std::string::npos ? "" : "expected a URL";
        });
    app.failure_message(CLI::FailureMessage::help);
}

void Play(const Options& options) {
    // Declared before the game, which needs its view size. Locals are destroyed in reverse order,
    // so the window also outlives the game.
    engine::Window window({.title = "Drivlo", .size = engine::ParseSize(options.size)});
    drivlo::Game game({
        .dataFolder = options.dataFolder.empty() ? engine::DataFolder::DefaultPath("drivlo")
                                                 : std::filesystem::path(options.dataFolder),
        .viewSize = window.GameView().size,
        .deepLink = options.deepLink,
        .engine = {.seed = std::random_device()()},
    });
    engine::System<engine::ProgramCache>().folder = engine::ProgramCache::DefaultPath("drivlo/programs");
    window.SetIcon(engine::Bitmap::DecodeSvg(engine::Assets().Load<engine::Sprite>("drivlo")->svg, kIconSize,
                                             kIconSize));
    // The lambda holds `game` by reference, which is fine because the loop runs within this scope.
    engine::RunMainLoop(window, [&game](double seconds) { game.Advance(seconds); });
}

}  // namespace

// The function-level `try` also covers whatever `Play` throws while it sets up the window and the
// game.
int main(int argc, char** argv) try {
    CLI::App app("Draw one stroke, and the car flies along it.", "drivlo");
    Options options;
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help` and `--version`. For those `exit` prints the text and
        // returns 0; its various error codes are all folded into one.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }
    Play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return kFailure;
}
