/*
 * Turns any described value into the small set of types that trackers understand, and writes those
 * as plain text or as JSON. ToAnalyticValue unwraps and sorts the value by its kind; what fits no
 * plain type is reduced to its text and JSON at that moment, so nothing refers back to the source
 * object. TextOf and JsonOf then pick the form by the type held.
 */
#include "services/analytics/analytic_value.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/text/string_extension.h"

namespace kivo {
namespace {

// The text comes from the type's own conversion if it has one, then from the enumerator's name,
// and otherwise from the JSON. An enumeration value that matches no enumerator therefore reads as
// its JSON.
OtherValue DescribeOther(engine::Ref value) {
    const engine::Type& type = *value.type;
    std::string json = kivo::ToJson(value);
    if (type.toText) return {type.toText(value.address), json};
    if (type.kind == engine::TypeKind::Enum) {
        const auto named =
            std::ranges::find(type.enumerators, type.getInteger(value.address), &engine::Enumerator::value);
        if (named != type.enumerators.end()) return {std::string(named->name), json};
    }
    return {json, json};
}

// With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
// library's default would throw and lose the whole event.
std::string Quote(const std::string& text) {
    return engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

struct Text {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const OtherValue& other) const { return other.text; }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

struct JsonText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return Quote(text); }
    std::string operator()(const OtherValue& other) const { return other.json; }
    // A bool is integral too and is written here as true or false, unlike the capitalised words of
    // Text.
    std::string operator()(std::integral auto whole) const { return fmt::format("{}", whole); }
    std::string operator()(std::floating_point auto number) const {
        std::string digits = fmt::format("{}", number);
        // JSON has no numbers for infinity and NaN, so they are written as quoted text.
        if (!std::isfinite(number)) return Quote(digits);
        // Keeps a floating-point number recognisable as one: 5.0 formats as "5" and becomes "5.0",
        // while 0.25 and 1e+20 stay as they are.
        return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
    }
};

}  // namespace

AnalyticValue ToAnalyticValue(engine::Ref value) {
    using Kind = engine::TypeKind;
    if (!value) return {};
    // A value that is already converted is copied as it is, and so keeps its type.
    if (const auto* ready = value.As<AnalyticValue>()) return *ready;
    const engine::Type& type = *value.type;
    switch (type.kind) {
        case Kind::Bool: return *value.As<bool>();
        case Kind::String: return *value.As<std::string>();
        case Kind::Float:
            if (const auto* single = value.As<float>()) return *single;
            return *value.As<double>();
        case Kind::Integer: {
            const std::int64_t number = type.getInteger(value.address);
            // An unsigned 32-bit number is widened despite its size, as 3000000000 would not fit a
            // signed one. Smaller types, such as a 16-bit 7, become 32-bit.
            const bool isWide = type.size > sizeof(std::int32_t) || value.As<std::uint32_t>();
            return isWide ? AnalyticValue(number) : AnalyticValue(static_cast<std::int32_t>(number));
        }
        case Kind::Optional:
        case Kind::Pointer:
        // Converts what is inside by calling itself, so nested wrappers unwrap layer by layer: an
        // optional holding 3 gives the integer 3. With nothing inside, the null check at the top
        // ends the recursion.
        case Kind::Reactive: return ToAnalyticValue({&type.element(), type.get(value.address)});
        default: return DescribeOther(value);
    }
}

std::string TextOf(const AnalyticValue& value) {
    return std::visit(Text{}, value);
}

std::string JsonOf(const AnalyticValue& value) {
    return std::visit(JsonText{}, value);
}

// Gives, for example, {"level":3,"mode":null}, and {} for an empty table. Keys are escaped in the
// same way as text values.
std::string JsonOf(const AnalyticValues& values) {
    std::string members;
    for (const auto& [key, value] : values) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Quote(key), JsonOf(value));
    }
    return "{" + members + "}";
}

}  // namespace kivo
