/*
 * Parses and writes exact decimals, and accepts absolute addresses. Decimals are gathered digit by
 * digit as one integer with a count of decimals, so no binary rounding occurs. Text that does not
 * fit the form gives an empty optional, which leaves the error to the caller.
 */
#include "framework/tables/cells/cell_types.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace kivo {
namespace {

constexpr int kMostDecimals = 28;
// Ten times this limit still fits in 128 bits, so the multiplication in Parse cannot overflow
// before it is checked.
constexpr __int128 kLargestUnits = (__int128{1} << 96) - 1;

/// Removes a leading or trailing sign, and says whether it was a minus.
bool TakeSign(std::string_view& text) {
    // At most one sign is removed. "-5-" leaves "5-", which Parse then refuses as not a digit.
    const bool isNegative = text.starts_with('-') || text.ends_with('-');
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        text.remove_suffix(1);
    }
    return isNegative;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = engine::Trim(text);
    const bool isNegative = TakeSign(text);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string digits(text.substr(0, point));
    std::erase(digits, ',');
    // Counted after the separators are gone: "1,234.5" gives the digits 12345, of which 4 are
    // whole. A comma after the point is kept and refused below.
    const std::size_t wholeDigits = digits.size();
    digits += text.substr(std::min(point + 1, text.size()));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

    Decimal number;
    for (std::size_t i = 0; i < digits.size() && number.scale < kMostDecimals; ++i) {
        const __int128 units = number.units * 10 + (digits[i] - '0');
        // Too large a whole part is refused, while decimals that no longer fit are cut off without
        // rounding.
        if (units > kLargestUnits && i < wholeDigits) return std::nullopt;
        if (units > kLargestUnits) break;
        number = {units, number.scale + (i >= wholeDigits)};
    }
    if (isNegative) number.units = -number.units;
    return number;
}

std::string Decimal::ToString() const {
    // Pads to one digit more than the scale, so that a digit stands before the point: 5 units at
    // scale 2 become "005", then "0.05".
    std::string digits = fmt::format("{:0{}}", units < 0 ? -units : units, scale + 1);
    if (scale > 0) digits.insert(digits.size() - scale, ".");
    return units < 0 ? "-" + digits : digits;
}

std::optional<Uri> Uri::Parse(std::string_view text) {
    text = engine::Trim(text);
    if (text.empty()) return Uri{};
    const std::string lower = engine::ToLower(text);
    const std::size_t schemeEnd = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    // The first test demands a letter, as digits and "+-." sort below 'a'. The colon must end the
    // scheme and have something after it; the rest is not checked.
    const bool isAbsolute =
        lower[0] >= 'a' && schemeEnd > 0 && schemeEnd < lower.size() - 1 && lower[schemeEnd] == ':';
    return isAbsolute ? std::optional(Uri{std::string(text)}) : std::nullopt;
}

}  // namespace kivo
