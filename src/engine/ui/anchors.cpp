/*
 * Turns the names of anchors and alignments into fractions of a rectangle, through one table that
 * both lookups share. An alignment is an anchor whose two corners coincide.
 */
#include "engine/ui/anchors.h"

#include <utility>

namespace engine {
namespace {

const std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"center", Anchors::At({0.5f, 0.5f})}, {"top", Anchors::At({0.5f, 1})},
    {"bottom", Anchors::At({0.5f, 0})},    {"left", Anchors::At({0, 0.5f})},
    {"right", Anchors::At({1, 0.5f})},     {"top-left", Anchors::At({0, 1})},
    {"top-right", Anchors::At({1, 1})},    {"bottom-left", Anchors::At({0, 0})},
    {"bottom-right", Anchors::At({1, 0})}, {"fill", Anchors::Fill()},
    {"fill-top", {{0, 1}, {1, 1}}},        {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},       {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

std::optional<Anchors> Anchors::Parse(std::string_view name) {
    for (const auto& [known, anchors] : kNamedAnchors) {
        if (known == name) return anchors;
    }
    return std::nullopt;
}

std::optional<Alignment> Alignment::Parse(std::string_view name) {
    const std::optional<Anchors> anchors = Anchors::Parse(name);
    // An alignment has a single point, so a name whose corners differ is refused like an unknown
    // one: "top" gives (0.5, 1), but "fill-top" runs from (0, 1) to (1, 1) and gives nothing.
    if (!anchors || anchors->min != anchors->max) return std::nullopt;
    return Alignment{anchors->min.x, anchors->min.y};
}

}  // namespace engine
