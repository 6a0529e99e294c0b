/*
 * Rewrites names in snake case and prints values as JSON. ToSnakeCase widens the UTF-8 text first,
 * so that case and digits are judged by character and not by byte, and narrows the result again.
 * ToJson edits the JSON tree before printing it.
 */
#include "framework/text/string_extension.h"

#include <algorithm>
#include <locale>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace kivo {
namespace {

using Utf8Codec = std::codecvt<wchar_t, char, std::mbstate_t>;

/// The zero of each script's ten digits. A locale counts only the ASCII ones as digits.
constexpr wchar_t kZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                              0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                              0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                              0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

/// Knows the letter case of every script, whatever the process's own locale is.
const std::locale& Unicode() {
    // Built once, on first use; the constructor throws if the system lacks this locale.
    static const std::locale kUnicode("C.UTF-8");
    return kUnicode;
}

bool IsDigit(wchar_t character) {
    return std::ranges::any_of(kZeros,
                               [=](wchar_t zero) { return character >= zero && character < zero + 10; });
}

/// Runs one direction of the codec, which makes at most `growth` units of each one.
template <class To, class From>
std::basic_string<To> Recode(std::basic_string_view<From> text, std::size_t growth, auto direction) {
    // Sized for the worst case and trimmed below: a byte yields at most one wide character, and a
    // wide character at most four bytes.
    std::basic_string<To> result(text.size() * growth, To{});
    std::mbstate_t state{};
    const From* read = nullptr;
    To* written = nullptr;
    const auto outcome = (std::use_facet<Utf8Codec>(Unicode()).*direction)(
        state, text.data(), text.data() + text.size(), read, result.data(), result.data() + result.size(),
        written);
    if (outcome == Utf8Codec::error) throw engine::ArgumentError("The name is not UTF-8 text");
    result.resize(written - result.data());
    return result;
}

void DropTypeNames(engine::Json& json) {
    if (!json.is_structured()) return;
    // Only objects have keys to erase. Erasing before the loop also keeps the iteration
    // undisturbed.
    if (json.is_object()) json.erase("$type");
    for (engine::Json& member : json) DropTypeNames(member);
}

}  // namespace

std::string ToSnakeCase(std::string_view str) {
    std::wstring words;
    for (const wchar_t next : Recode<wchar_t, char>(str, 1, &Utf8Codec::in)) {
        const bool isCapital = std::isupper(next, Unicode());
        // The test for empty keeps a leading capital from producing an underscore and guards the
        // call to back(). Only the first digit of a run starts a word, and a small letter after a
        // digit does not: "Stage7B" gives "stage_7_b", "x2y" gives "x_2y".
        if (!words.empty() && (isCapital || (IsDigit(next) && !IsDigit(words.back())))) words += L'_';
        words += std::tolower(next, Unicode());
    }
    return Recode<char, wchar_t>(words, 4, &Utf8Codec::out);
}

std::string ToJson(engine::Ref value) {
    engine::Json json = engine::ToJson(value);
    DropTypeNames(json);
    // Non-ASCII text is printed unescaped, and invalid UTF-8 becomes the replacement character
    // where the default would throw.
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace kivo
