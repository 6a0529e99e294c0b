/*
 * Converts cells to and from single values: numbers, booleans, characters, strings, enums, dates
 * and types that parse themselves. Text that the number, boolean, character, enum and
 * TextConverter classes cannot read is handed to DefaultTypeConverter. ParsedTextConverter throws
 * instead, and DateConverter stores the default date, which NullableConverter takes as no value.
 */
#include "framework/tables/cells/scalar_converters.h"

#include <algorithm>
#include <bit>

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "framework/time/date_time_extensions.h"

namespace kivo {
namespace {

using engine::DateTime;
using engine::Ref;

template <class T>
std::optional<T> ParseCellNumber(std::string_view text) {
    // Group separators are dropped for floating-point types only. Integers go to the parser as
    // they stand.
    if (std::is_integral_v<T> || text.find(',') == std::string_view::npos)
        return engine::ParseNumber<T>(text);
    std::string digits(text);
    const auto wholeEnd = std::ranges::find_first_of(digits, std::string_view(".eE"));
    // Removes commas before the point or exponent only: "1,234.5" becomes "1234.5", while a comma
    // further on stays for the parser to judge.
    digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
    return engine::ParseNumber<T>(digits);
}

/// The one character, of one to three bytes, that is the whole of a UTF-8 text.
std::optional<char16_t> ParseCharacter(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const int leadingOnes = std::countl_one(static_cast<std::uint8_t>(text[0]));
    // The leading ones give the length: 0 for one byte, 2 or 3 for that many. A single one marks a
    // continuation byte, and a four-byte character does not fit in a char16_t. Text left over
    // after the character is refused as well.
    if (leadingOnes == 1 || leadingOnes > 3 || std::ssize(text) != std::max(leadingOnes, 1))
        return std::nullopt;
    // The mask strips the length marker. For the bytes C3 A9 it leaves 3, and the loop adds six
    // bits from the second byte to give E9.
    int code = text[0] & (0x7f >> leadingOnes);
    for (const char byte : text.substr(1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3f);
    }
    return static_cast<char16_t>(code);
}

std::string ToUtf8(char16_t code) {
    const auto byte = [code](int marker, int shift) {
        // Puts six bits of the code behind a marker. E9 gives C3 from the upper bits and A9 from
        // the lower, the reverse of ParseCharacter.
        return static_cast<char>(marker | (code >> shift & 0x3f));
    };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {byte(0xc0, 6), byte(0x80, 0)};
    return {byte(0xe0, 12), byte(0x80, 6), byte(0x80, 0)};
}

std::optional<std::int64_t> ParseEnum(std::string_view text, const engine::Type& type) {
    // A number is taken before names are tried and need not match an enumerator.
    if (const auto number = engine::ParseNumber<std::int64_t>(text)) return number;
    std::int64_t flags = 0;
    for (const std::string& name : engine::Split(text, ',')) {
        const auto member =
            std::ranges::find(type.enumerators, engine::Trim(name), &engine::Enumerator::name);
        if (member == type.enumerators.end()) return std::nullopt;
        // Names separated by commas are combined as flags, so names worth 1 and 4 give 5. Names
        // must match exactly apart from blanks around them, and one unknown name refuses the whole
        // cell.
        flags |= member->value;
    }
    return flags;
}

bool HasFullPrecision(std::string_view date) {
    std::string shape(date);
    // With every digit turned into 0, only the layout is compared.
    // "2024-03-01T08:30:00.0000000+02:00" passes and "2024-03-01" does not; whether the numbers
    // make a date is left to DateTime::Parse.
    std::ranges::replace_if(shape, [](char c) { return c >= '0' && c <= '9'; }, '0');
    const std::string clock = "0000-00-00T00:00:00.0000000";
    return shape == clock || shape == clock + "Z" || shape == clock + "+00:00" || shape == clock + "-00:00";
}

bool NamesAZone(std::string_view date) {
    // The search starts at the first colon, because the dashes of the date would pass for an
    // offset. Without a colon there is no time, and the answer is false.
    return date.find_first_of("Zz+-", date.find(':')) != std::string_view::npos;
}

}  // namespace

template <class T>
void NumberConverter<T>::ConvertFromString(std::string_view text, Ref value,
                                           const TypeConverterCache& converters) const {
    const std::optional<T> number = ParseCellNumber<T>(text);
    if (!number) return DefaultTypeConverter::ConvertFromString(text, value, converters);
    *value.As<T>() = *number;
}

template <class T>
std::string NumberConverter<T>::ConvertToString(Ref value, const TypeConverterCache&) const {
    // The plus promotes 8-bit types to int, so that they are written as numbers and not as
    // characters.
    return fmt::to_string(+*value.As<T>());
}

// The member definitions are in this source file, so each number type needs a line here or its
// converter will not link.
template class NumberConverter<std::int8_t>;
template class NumberConverter<std::int16_t>;
template class NumberConverter<std::int32_t>;
template class NumberConverter<std::int64_t>;
template class NumberConverter<std::uint8_t>;
template class NumberConverter<std::uint16_t>;
template class NumberConverter<std::uint32_t>;
template class NumberConverter<std::uint64_t>;
template class NumberConverter<float>;
template class NumberConverter<double>;

void BooleanConverter::ConvertFromString(std::string_view text, Ref value,
                                         const TypeConverterCache& converters) const {
    const std::string word = engine::ToLower(engine::Trim(text));
    // A failed parse is an empty optional and equals neither 1 nor 0, so words and other numbers,
    // such as "2", are refused.
    const bool isTrue = word == "true" || engine::ParseNumber<int>(word) == 1;
    const bool isFalse = word == "false" || engine::ParseNumber<int>(word) == 0;
    if (!isTrue && !isFalse) return DefaultTypeConverter::ConvertFromString(text, value, converters);
    *value.As<bool>() = isTrue;
}

void CharConverter::ConvertFromString(std::string_view text, Ref value,
                                      const TypeConverterCache& converters) const {
    // A single character is not trimmed, so a cell holding just one blank is read as that blank.
    if (text.size() > 1) text = engine::Trim(text);
    // Quoted as in JSON is how a character is written, so that a blank survives.
    const bool isQuoted = text.size() > 2 && text.starts_with('"') && text.ends_with('"');
    // Three characters are the least that can be quoted, so a lone quotation mark is read as
    // itself.
    const auto character = ParseCharacter(isQuoted ? text.substr(1, text.size() - 2) : text);
    if (!character) return DefaultTypeConverter::ConvertFromString(text, value, converters);
    *value.As<char16_t>() = *character;
}

std::string CharConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    return '"' + ToUtf8(*value.As<char16_t>()) + '"';
}

void StringConverter::ConvertFromString(std::string_view text, Ref value, const TypeConverterCache&) const {
    *value.As<std::string>() = text;
}

std::string StringConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    const std::string& text = *value.As<std::string>();
    // A string of blanks alone is written as an empty cell. Any other keeps the blanks around it.
    return engine::Trim(text).empty() ? "" : text;
}

void EnumConverter::ConvertFromString(std::string_view text, Ref value,
                                      const TypeConverterCache& converters) const {
    const auto number = ParseEnum(text, *value.type);
    // A number that `setInteger` rejects is treated like unreadable text.
    if (number && value.type->setInteger(value.address, *number)) return;
    DefaultTypeConverter::ConvertFromString(text, value, converters);
}

std::string EnumConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    const std::int64_t number = value.type->getInteger(value.address);
    const auto member = std::ranges::find(value.type->enumerators, number, &engine::Enumerator::value);
    // Combined flags without an enumerator of their own are written as a number, which ParseEnum
    // reads back. If enumerators share a value, the first one's name is used.
    return member == value.type->enumerators.end() ? std::to_string(number) : std::string(member->name);
}

void TextConverter::ConvertFromString(std::string_view text, Ref value,
                                      const TypeConverterCache& converters) const {
    if (!value.type->parse(value.address, text))
        DefaultTypeConverter::ConvertFromString(text, value, converters);
}

std::string TextConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    return value.type->toText(value.address);
}

void ParsedTextConverter::ConvertFromString(std::string_view text, Ref value,
                                            const TypeConverterCache&) const {
    if (!value.type->parse(value.address, text))
        throw engine::FormatError("'{}' is not a valid {}", text, value.type->Name());
}

void DateTimeOffsetConverter::ConvertFromString(std::string_view text, Ref value,
                                                const TypeConverterCache& converters) const {
    ParsedTextConverter::ConvertFromString(text, value, converters);
    auto& moment = *value.As<engine::DateTimeOffset>();
    // Without a zone in the text, the clock is taken as local time. The offset is looked up for
    // that moment, so this must follow the parsing that sets the clock.
    if (!NamesAZone(text)) moment.offset = LocalOffsetAt(moment.clock);
}

void DateConverter::ConvertFromString(std::string_view text, Ref value, const TypeConverterCache&) const {
    // Text in any other layout is not parsed at all and ends as the default date.
    const auto date = HasFullPrecision(text) ? DateTime::Parse(text) : std::nullopt;
    // Dates from the start of 1753 up to this moment are kept; 1752-12-31 becomes the default
    // date. An empty optional compares below every date, so the lower bound refuses failed parses
    // as well.
    const DateTime latest = DateTime(9999, 12, 31, 23, 59, 59).AddSeconds(0.997);
    *value.As<DateTime>() = date >= DateTime(1753, 1, 1) && date <= latest ? *date : DateTime();
}

std::string DateConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    return value.As<DateTime>()->ToString(dateFormat_);
}

}  // namespace kivo
