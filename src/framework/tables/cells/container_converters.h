#pragma once

#include "framework/tables/cells/type_converter.h"

// These split a cell at every delimiter, keeping empty items and blanks, and pass the items on.

namespace kivo {

/// An empty cell gives no value; any other goes to the converter of the optional's value type.
class NullableConverter final : public DefaultTypeConverter {
public:
    /// Throws `ArgumentError` unless `type` is an optional.
    explicit NullableConverter(const engine::Type& type);

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// Lists, and sets if it is registered for them.
class ListGenericConverter : public DefaultTypeConverter {
public:
    explicit ListGenericConverter(char delimiter = ',') : delimiter_(delimiter) {}

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;

private:
    char delimiter_;
};

/// "a:1,b:2". An item without a value, or a repeated key, is an error.
class DictionaryGenericConverter final : public DefaultTypeConverter {
public:
    explicit DictionaryGenericConverter(char delimiterItem = ',', char delimiterPair = ':')
        : delimiterItem_(delimiterItem), delimiterPair_(delimiterPair) {}

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;

private:
    char delimiterItem_;
    char delimiterPair_;
};

/// One item for each field of the value. A missing item is an error, and further ones are ignored.
class PartsConverter : public DefaultTypeConverter {
public:
    explicit PartsConverter(char delimiter) : delimiter_(delimiter) {}

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;

protected:
    char delimiter_;
};

template <char kDefaultDelimiter>
struct DelimitedParts final : PartsConverter {
    explicit DelimitedParts(char delimiter = kDefaultDelimiter) : PartsConverter(delimiter) {}
};

using PairGenericConverter = DelimitedParts<':'>;
using Tuple3GenericConverter = DelimitedParts<':'>;
using EngineVector2Converter = DelimitedParts<'|'>;
using EngineVector3Converter = DelimitedParts<'|'>;

/// A `std::array`: the cell must have exactly as many items.
class ArrayGenericConverter final : public PartsConverter {
public:
    explicit ArrayGenericConverter(char delimiter = ',') : PartsConverter(delimiter) {}

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
};

/// Reads a `ReadOnlyList` as its list is read. It cannot write one.
class ReadonlyCollectionConverter final : public ITypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// Refuses the containers for which nobody has registered a converter.
class EnumerableConverter final : public DefaultTypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

}  // namespace kivo
