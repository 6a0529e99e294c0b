#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/finger.h"

namespace playtest {

/// Carries out scripts: one command a line, with '#' starting a comment.
class ScriptRunner {
public:
    ScriptRunner(Playtest& playtest, Finger& finger) : playtest_(playtest), finger_(finger) {}

    /// "-" is standard input. Throws Error, naming the file and line, at the first command that fails.
    void Run(const std::filesystem::path& file);

private:
    using Words = std::vector<std::string>;

    void RunLines(std::istream& lines, const std::filesystem::path& file);
    void Execute(const std::string& name, const Words& arguments, const std::filesystem::path& folder);
    void AwaitFact(const std::string& name, const std::string& value, double seconds);

    Playtest& playtest_;
    Finger& finger_;
    int includeDepth_ = 0;
};

}  // namespace playtest
