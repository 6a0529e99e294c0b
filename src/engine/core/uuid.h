#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier, all zeros by default. `Random::NextUuid` makes new ones.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    /// Reads 32 hex digits in either case, with or without the hyphens and enclosing braces.
    static std::optional<Uuid> Parse(std::string_view text);
    /// Lower case, grouped 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Uuid&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Uuid> {
    std::size_t operator()(const engine::Uuid& id) const;
};
