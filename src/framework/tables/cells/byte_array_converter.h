#pragma once

#include "framework/tables/cells/type_converter.h"

namespace kivo {

enum class ByteArrayConverterOptions {
    None = 0,
    Hexadecimal = 1,
    Base64 = 2,
    HexDashes = 4,
    HexInclude0x = 8
};
DESCRIBE_ENUM(ByteArrayConverterOptions, None, Hexadecimal, Base64, HexDashes, HexInclude0x)

constexpr ByteArrayConverterOptions operator|(ByteArrayConverterOptions a, ByteArrayConverterOptions b) {
    return ByteArrayConverterOptions{static_cast<int>(a) | static_cast<int>(b)};
}

/// A `std::vector<std::uint8_t>` in hexadecimal, with or without "0x", or in Base64.
class ByteArrayConverter final : public DefaultTypeConverter {
public:
    /// Throws `ArgumentError` when Base64 is combined with a hexadecimal option.
    explicit ByteArrayConverter(ByteArrayConverterOptions options);

    void ConvertFromString(std::string_view text, engine::Ref value,
                           const TypeConverterCache& converters) const override;
    std::string ConvertToString(engine::Ref value, const TypeConverterCache& converters) const override;

private:
    bool Has(ByteArrayConverterOptions option) const { return (options_ | option) == options_; }

    ByteArrayConverterOptions options_;
};

}  // namespace kivo
