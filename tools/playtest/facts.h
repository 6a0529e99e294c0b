#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Playtest;

/// Whether the fact has the value, written as in a script. Throws ArgumentError for an unknown fact.
bool FactIs(const Playtest& playtest, std::string_view name, std::string_view value);
/// All facts, as one line of JSON.
std::string StateLine(const Playtest& playtest);

}  // namespace playtest
