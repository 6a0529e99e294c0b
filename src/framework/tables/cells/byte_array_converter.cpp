/*
 * Converts a byte array to and from one cell, as hexadecimal or as Base64. The options are checked
 * once in the constructor, so both directions can choose the format by testing the Base64 flag
 * alone.
 */
#include "framework/tables/cells/byte_array_converter.h"

#include <charconv>

#include <openssl/evp.h>

#include "engine/core/errors.h"
#include "framework/collections/enum_enumerable.h"

namespace kivo {
namespace {

using engine::Ref;
using Bytes = std::vector<std::uint8_t>;
using enum ByteArrayConverterOptions;

// Steps by 2 characters, or by 3 when a dash follows each byte: "0A-FF" is read at 0 and 3. A
// leading "0x" is skipped whatever the options say.
Bytes FromHex(std::string_view text, std::size_t charactersPerByte) {
    Bytes bytes;
    for (std::size_t at = text.starts_with("0x") ? 2 : 0; at < text.size(); at += charactersPerByte) {
        const std::string_view digits = text.substr(at, 2);
        const char* end =
            std::from_chars(digits.data(), digits.data() + digits.size(), bytes.emplace_back(), 16).ptr;
        // Both characters must be digits, so "ABC" fails at the lone "C".
        if (end - digits.data() != 2) throw engine::FormatError("'{}' is not a hexadecimal byte", digits);
    }
    return bytes;
}

Bytes FromBase64(std::string_view text) {
    const Bytes characters(text.begin(), text.end());
    // Four characters decode to at most three bytes, so a buffer as long as the text is large
    // enough.
    Bytes bytes(characters.size());
    const int length = text.empty() ? 0 : EVP_DecodeBlock(bytes.data(), characters.data(), Count(characters));
    // The decoder counts padding as bytes.
    const int padding = text.ends_with('=') + text.ends_with("==");
    // The decoder returns -1 on bad input, which is below any padding, so this one test covers
    // failure too. "QQ==" decodes to 3 bytes, less 2 of padding, leaving 1.
    if (length < padding) throw engine::FormatError("'{}' is not Base64", text);
    bytes.resize(length - padding);
    return bytes;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for each three bytes begun, and one for the terminating zero the encoder
    // writes: 1 byte needs exactly 5.
    Bytes characters(bytes.size() / 3 * 4 + 5);
    return {characters.begin(),
            characters.begin() + EVP_EncodeBlock(characters.data(), bytes.data(), Count(bytes))};
}

}  // namespace

ByteArrayConverter::ByteArrayConverter(ByteArrayConverterOptions options) : options_(options) {
    if (!Has(Base64) || options == Base64) return;
    throw engine::ArgumentError(
        "ByteArrayConverter must be configured exclusively with HexDecimal options, or exclusively with "
        "Base64 options.  Was {}",
        detail::EnumText(engine::TypeOf<ByteArrayConverterOptions>(), static_cast<int>(options), true));
}

void ByteArrayConverter::ConvertFromString(std::string_view text, Ref value,
                                           const TypeConverterCache&) const {
    *value.As<Bytes>() = Has(Base64) ? FromBase64(text) : FromHex(text, Has(HexDashes) ? 3 : 2);
}

std::string ByteArrayConverter::ConvertToString(Ref value, const TypeConverterCache&) const {
    const Bytes& bytes = *value.As<Bytes>();
    if (Has(Base64)) return ToBase64(bytes);
    // The format applies to each byte: 10 and 255 with both options give "0x0A-FF".
    return fmt::format("{}{:02X}", Has(HexInclude0x) ? "0x" : "",
                       fmt::join(bytes, Has(HexDashes) ? "-" : ""));
}

}  // namespace kivo
