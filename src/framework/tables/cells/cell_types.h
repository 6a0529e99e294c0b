#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"

// Kinds of cell for which the standard library has no type.

namespace kivo {

/// An exact decimal number of up to 28 digits: `units` times ten to the power of minus `scale`.
struct Decimal {
    __int128 units = 0;
    int scale = 0;

    /// Digits with an optional point, group separators and a sign before or after; no exponent.
    static std::optional<Decimal> Parse(std::string_view text);
    std::string ToString() const;
};

/// An absolute address, or none when `text` is empty.
struct Uri {
    std::string text;

    static std::optional<Uri> Parse(std::string_view text);
    std::string ToString() const { return text; }
};

/// A list that only a table's reader can fill.
template <class T>
class ReadOnlyList {
public:
    const std::vector<T>& Items() const { return items_; }

private:
    std::vector<T> items_;

    DESCRIBE(ReadOnlyList, (), items_)
};

}  // namespace kivo
