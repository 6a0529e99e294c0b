#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/cells/type_converter.h"

// A text that one of these cannot read goes to the JSON fallback, unless the converter says otherwise.

namespace kivo {

/// A decimal number with white space around it. Floating-point numbers may have group separators and an
/// exponent, and are written so that they read back exactly.
template <class T>
class NumberConverter final : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

using SByteConverter = NumberConverter<std::int8_t>;
using Int16Converter = NumberConverter<std::int16_t>;
using Int32Converter = NumberConverter<std::int32_t>;
using Int64Converter = NumberConverter<std::int64_t>;
using ByteConverter = NumberConverter<std::uint8_t>;
using UInt16Converter = NumberConverter<std::uint16_t>;
using UInt32Converter = NumberConverter<std::uint32_t>;
using UInt64Converter = NumberConverter<std::uint64_t>;
using SingleConverter = NumberConverter<float>;
using DoubleConverter = NumberConverter<double>;

/// "true" or "false" in any case, 1 or 0.
class BooleanConverter final : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
};

/// One `char16_t`; a longer text is trimmed first.
class CharConverter final : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// The text as it stands. One of white space only is written as empty.
class StringConverter final : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// Member names in their exact case, joined by ',' to combine flags, or any number.
class EnumConverter final : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// Any type with `Parse` and `ToString`.
class TextConverter : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// As `TextConverter`, but a text that `Parse` refuses is a format error of its own, not a JSON one.
class ParsedTextConverter : public TextConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
};

using DecimalConverter = TextConverter;
using GuidConverter = ParsedTextConverter;
using UriConverter = TextConverter;

/// A text without an offset takes the device's.
class DateTimeOffsetConverter final : public ParsedTextConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
};

/// Reads only "yyyy-MM-ddTHH:mm:ss.fffffff" with an optional zone, from the year 1753 on, and gives UTC.
/// Anything else silently gives the default date.
class DateConverter final : public ITypeConverter {
public:
    explicit DateConverter(std::string dateFormat = "yyyy-MM-ddTHH:mm:ss.fffffff")
        : dateFormat_(std::move(dateFormat)) {}

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;

private:
    std::string dateFormat_;
};

}  // namespace kivo
