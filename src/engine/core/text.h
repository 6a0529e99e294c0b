#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Nothing here depends on the process locale, and letter case means the ASCII letters.

namespace engine {

/// `text` without white space at either end.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// 1234567 as "1,234,567".
std::string GroupThousands(std::int64_t number);

/// The decimal number that is the whole of `text`, white space around it and a '+' aside.
/// None when it is anything else or does not fit `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

using TextArgument = std::variant<std::int64_t, float, double, std::string_view>;

/// Fills in a pattern that comes from data. "{1}" is the second argument and "{{" a brace. A number may name
/// a style and its digits: "{0:F2}" fixed, "{0:N0}" with thousands, "{0:P0}" per cent, "{0:D3}" zero-padded,
/// or a picture such as "{0:00}" or "{0:#,0.##}". Throws `FormatError` for a bad pattern.
std::string FormatTextWith(std::string_view pattern, std::span<const TextArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
    [[maybe_unused]] const auto wrap = []<class T>(const T& argument) -> TextArgument {
        if constexpr (std::integral<T>) {
            return static_cast<std::int64_t>(argument);
        } else {
            return argument;
        }
    };
    return FormatTextWith(pattern, std::array<TextArgument, sizeof...(Arguments)>{wrap(arguments)...});
}

}  // namespace engine
