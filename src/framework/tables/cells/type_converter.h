#pragma once

#include <string>
#include <string_view>

#include "engine/core/type.h"

namespace kivo {

class TypeConverterCache;

/// Turns the text of a cell into a value and back. Tables are read in parallel, so a converter keeps no state
/// that changes; it reaches the converters for a value's parts through `converters`.
class ITypeConverter {
public:
    virtual ~ITypeConverter() = default;

    /// Replaces `value` with what `text` says. Throws if it says nothing of that type.
    virtual void ConvertFromString(std::string_view text, engine::Ref value,
                                   const TypeConverterCache& converters) const = 0;
    virtual std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const = 0;
};

/// Reads and writes a cell as JSON: the converter of last resort, and the base of most others.
class DefaultTypeConverter : public ITypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// Plain JSON, with the JSON reader's own errors and no type names, for a table to register for a type.
class JsonConverter final : public ITypeConverter {
public:
    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;
};

/// Gives `value` no value: it becomes absent if it can be, and otherwise its type's default.
void ResetValue(engine::Ref value);

}  // namespace kivo
