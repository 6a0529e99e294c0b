#include "playtest/facts.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using engine::Json;

constexpr double kTolerance = 1e-3;

struct Fact {
    std::string_view name;
    /// Only looks, never changes the game. Gives null where the fact does not apply.
    Json (*read)(const Playtest& playtest);
};

Json Absent(const Playtest&) {
    return nullptr;
}

constexpr Fact kFacts[] = {
    {"scene", [](const Playtest&) -> Json { return engine::GetWorld().ActiveScene().Name(); }},
    {"screen", Absent},
    {"car", Absent},
    {"car_state", Absent},
    {"head_x", Absent},
    {"head_y", Absent},
    {"panel", [](const Playtest&) -> Json { return IsDrawPanelShown(); }},
    {"level", Absent},
    {"park_level", Absent},
    {"coins", Absent},
    {"earned_coins", Absent},
    {"ad", [](const Playtest&) -> Json { return "none"; }},
    {"objects", [](const Playtest&) -> Json { return engine::GetWorld().ObjectCount(); }},
    {"errors", [](const Playtest& playtest) -> Json { return playtest.ErrorCount(); }},
};

}  // namespace

bool FactIs(const Playtest& playtest, std::string_view name, std::string_view value) {
    const Fact* fact = std::ranges::find(kFacts, name, &Fact::name);
    if (fact == std::end(kFacts)) throw engine::ArgumentError("There is no fact \"{}\"", name);
    const Json actual = fact->read(playtest);
    if (actual.is_string()) return actual.get_ref<const std::string&>() == value;
    if (!actual.is_number()) return actual.dump() == value;
    const auto number = engine::ParseNumber<double>(value);
    return number && std::abs(actual.get<double>() - *number) < kTolerance;
}

std::string StateLine(const Playtest& playtest) {
    Json state;
    for (const Fact& fact : kFacts) state[fact.name] = fact.read(playtest);
    return state.dump();
}

}  // namespace playtest
