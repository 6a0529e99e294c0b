/*
 * Builds a rival's name from short word lists in one of seven patterns. The words and the number
 * are drawn first, and the style then decides which of them are used.
 */
#include "template/leaderboard/name_generator.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace veyra {
namespace {

constexpr std::array kGivenNames{"Alex", "Mia",   "Noah", "Luna", "Kai",  "Sofia", "Omar",
                                 "Yuki", "Leo",   "Nina", "Ravi", "Emma", "Ivan",  "Zoe",
                                 "Minh", "Aylin", "Theo", "Ines", "Jin",  "Maya"};
constexpr std::array kAdjectives{"Turbo", "Swift", "Lucky", "Neon",  "Wild",
                                 "Tiny",  "Mega",  "Dizzy", "Rusty", "Happy"};
constexpr std::array kNouns{"Fox",   "Wheel", "Rider", "Panda", "Comet",
                            "Pilot", "Otter", "Racer", "Bolt",  "Gecko"};

}  // namespace

std::string GenerateName(int style, engine::Random& random) {
    const auto pick = [&](const auto& words) -> std::string {
        // Range leaves out its upper bound, so the index stays within the list.
        return words[random.Range(0, static_cast<int>(words.size()))];
    };
    // Each call makes the same four draws whatever the style, so the style does not alter how far
    // the random sequence advances.
    const std::string given = pick(kGivenNames);
    const std::string adjective = pick(kAdjectives);
    const std::string noun = pick(kNouns);
    const int number = random.Range(2, 100);
    switch (style) {
        case 1: return given;
        // Only the noun's first letter is used, as in "Mia P." from Mia and Panda.
        case 2: return fmt::format("{} {}.", given, noun.front());
        case 3: return adjective + noun;
        case 4: return adjective + given;
        case 5: return fmt::format("{}{}", given, number);
        case 6: return engine::ToLower(given + "_" + noun);
        case 7: return fmt::format("{}{}", noun, number);
        // Reached for styles below 1 or above kNameStyleCount; a new case needs that count raised
        // too.
        default: throw engine::OutOfRangeError("There is no name style {}", style);
    }
}

}  // namespace veyra
