/*
 * Reads a script line by line, splits each line into words and runs the matching entry of a
 * command table on the game or the finger. An include calls Run again from inside Execute, so
 * files nest on the call stack. Whatever a command throws is rethrown with its file and line in
 * front, which ends the whole run.
 */
#include "playtest/script.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "playtest/facts.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using engine::ArgumentError;
using engine::Error;
using engine::System;
using engine::Vec2;

constexpr double kDefaultPatience = 30;
constexpr int kDeepestInclude = 32;
// As an upper limit it lets the check for too many arguments never fire.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// The functions refer to the locals of Execute, so a Command must not outlive that call.
struct Command {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    std::function<void()> run;
};

double Number(const std::string& text) {
    const auto number = engine::ParseNumber<double>(text);
    // Infinity and NaN are refused as well, because WaitUntil has to turn seconds into a whole
    // number of frames.
    if (!number || !std::isfinite(*number)) throw ArgumentError("\"{}\" is not a number", text);
    return *number;
}

std::vector<Vec2> Points(const std::vector<std::string>& texts) {
    std::vector<Vec2> points;
    for (const std::string& text : texts) {
        const std::vector<std::string> halves = engine::Split(text, ',');
        // The words were split at spaces before this, so "0.2, 0.5" arrives as two texts and is
        // refused; a point is written without a space.
        if (halves.size() != 2) throw ArgumentError("\"{}\" is not a point like 0.2,0.5", text);
        points.emplace_back(Number(halves[0]), Number(halves[1]));
    }
    return points;
}

}  // namespace

void ScriptRunner::Run(const std::filesystem::path& file) {
    if (file == "-") return RunLines(std::cin, file);
    std::ifstream lines(file);
    // Opening a folder as a stream can succeed on some systems, and it would then pass for an
    // empty script.
    if (!lines || is_directory(file)) throw Error("Cannot read {}", file.string());
    // Counts the files open at once, not the includes in total, so a script may include many files
    // in turn. A cycle is stopped at the 33rd level.
    if (++includeDepth_ > kDeepestInclude) throw Error("{} includes itself", file.string());
    RunLines(lines, file);
    --includeDepth_;
}

void ScriptRunner::RunLines(std::istream& lines, const std::filesystem::path& file) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and the whole line is kept. Blank lines and pure comments
        // are skipped below but still counted, so the numbers in messages match the file.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        if (!(words >> name)) continue;
        try {
            Execute(name, Words(std::istream_iterator<std::string>(words), {}), file.parent_path());
        } catch (const std::exception& error) {
            throw Error("{}:{}: {}", file.string(), number, error.what());
        }
    }
}

void ScriptRunner::Execute(const std::string& name, const Words& arguments,
                           const std::filesystem::path& folder) {
    // These helpers index the arguments unchecked. That holds because they are called only from a
    // command's function, after the counts have been checked.
    const auto number = [&](std::size_t index) { return Number(arguments[index]); };
    const auto place = [&] { return PixelAt({number(0), number(1)}); };
    const auto patience = [&] { return arguments.size() > 2 ? number(2) : kDefaultPatience; };
    // Each entry gives a name, the fewest and most arguments, and the action. An include is looked
    // up relative to the folder of the script that names it, not the working folder.
    const Command commands[] = {
        {"wait", 1, 1, [&] { playtest_.Wait(number(0)); }},
        {"until", 2, 3, [&] { AwaitFact(arguments[0], arguments[1], patience()); }},
        {"expect", 2, 2, [&] { AwaitFact(arguments[0], arguments[1], 0); }},
        {"tap", 1, 1, [&] { finger_.Tap(arguments[0]); }},
        {"press", 2, 2, [&] { finger_.Press(place()); }},
        {"move", 2, 2, [&] { finger_.Move(place()); }},
        {"release", 0, 0, [&] { finger_.Release(); }},
        {"stroke", 1, kAny, [&] { finger_.Stroke(Points(arguments)); }},
        {"path", 1, kAny, [&] { finger_.Path(Points(arguments)); }},
        {"close-ad", 0, 0, [&] { finger_.CloseAd(); }},
        {"back", 0, 0, [&] { finger_.Back(); }},
        {"pause", 0, 0, [] { System<engine::Device>().SetPaused(true); }},
        {"resume", 0, 0, [] { System<engine::Device>().SetPaused(false); }},
        {"restart", 0, 1, [&] { playtest_.Restart(arguments.empty() ? 0 : number(0)); }},
        {"timing", 0, 0, [&] { std::cerr << playtest_.TakeTimings() << std::endl; }},
        {"monkey", 1, 1, [&] { RunMonkey(playtest_, finger_, number(0)); }},
        {"shot", 1, 1, [&] { playtest_.SaveShot(arguments[0]); }},
        {"state", 0, 0, [&] { std::cout << StateLine(playtest_) << '\n'
                                        << std::flush; }},
        {"include", 1, 1, [&] { Run(folder / arguments[0]); }},
    };

    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw ArgumentError("There is no command \"{}\"", name);
    if (arguments.size() < command->fewestArguments) throw ArgumentError("Too few arguments for {}", name);
    if (arguments.size() > command->mostArguments) throw ArgumentError("Too many arguments for {}", name);
    command->run();
}

void ScriptRunner::AwaitFact(const std::string& name, const std::string& value, double seconds) {
    // With 0 seconds, as "expect" passes, the fact is tested once and no frame runs. An unknown
    // fact throws at the first test instead of using up the time.
    if (playtest_.WaitUntil([&] { return FactIs(playtest_, name, value); }, seconds)) return;
    throw Error("{} is not {}{}", name, value, seconds > 0 ? fmt::format(" after {} s", seconds) : "");
}

}  // namespace playtest
