#include "engine/core/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

struct NumberStyle {
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
};

NumberStyle ParseStyle(std::string_view style) {
    if (style.find_first_not_of("#0,.") == kNowhere) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        return {.minWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                .minDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
                .maxDecimals = decimals.size(),
                .isGrouped = whole.find(',') != kNowhere};
    }
    const char letter = Upper(style[0]);
    const auto digits = ParseNumber<std::uint8_t>(style.size() > 1 ? style.substr(1)
                                                  : letter == 'D'  ? "1"
                                                                   : "2");
    if (!digits || std::string_view("DFNP").find(letter) == kNowhere) {
        throw FormatError("Unknown number style '{}'", style);
    }
    if (letter == 'D') return {.minWholeDigits = *digits};
    return {.minDecimals = *digits,
            .maxDecimals = *digits,
            .isGrouped = letter != 'F',
            .isPercent = letter == 'P'};
}

std::string FormatNumber(long double number, const NumberStyle& style) {
    if (!std::isfinite(number)) return fmt::to_string(number);
    // Players expect 2.5 to show as 3, where printing alone would round it to the even 2.
    const long double scale = std::pow(10.0L, style.maxDecimals);
    const long double scaled = std::round(std::abs(number) * (style.isPercent ? 100 : 1) * scale);
    std::string text =
        fmt::format("{:0{}.0f}", scaled, std::max<std::size_t>(style.minWholeDigits + style.maxDecimals, 1));

    std::string decimals = text.substr(text.size() - style.maxDecimals);
    text.resize(text.size() - style.maxDecimals);
    while (decimals.size() > style.minDecimals && decimals.ends_with('0')) decimals.pop_back();
    for (std::size_t at = text.size(); style.isGrouped && at > 3; at -= 3) text.insert(at - 3, ",");

    if (!decimals.empty()) text += "." + decimals;
    if (style.isPercent) text += '%';
    return number < 0 && scaled != 0 ? "-" + text : text;
}

/// `field` is what stands between a pair of braces.
std::string FormatField(std::string_view field, std::span<const TextArgument> arguments) {
    const std::size_t colon = field.find(':');
    const auto index = ParseNumber<std::size_t>(field.substr(0, colon));
    if (!index || *index >= arguments.size()) throw FormatError("No argument for '{{{}}}'", field);
    const std::string_view style = colon == kNowhere ? "" : field.substr(colon + 1);
    const auto format = [style]<class T>(T argument) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (!style.empty()) return FormatNumber(argument, ParseStyle(style));
        }
        return fmt::to_string(argument);
    };
    return std::visit(format, arguments[*index]);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = separator.empty() ? kNowhere : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == kNowhere) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string GroupThousands(std::int64_t number) {
    return FormatNumber(number, {.isGrouped = true});
}

std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = pattern[at];
        if (next != '{' && next != '}') {
            text += next;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == next) {
            text += pattern[++at];
        } else {
            const std::size_t close = pattern.find('}', at);
            if (next == '}' || close == kNowhere) throw FormatError("Unmatched brace in '{}'", pattern);
            text += FormatField(pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return text;
}

}  // namespace engine
