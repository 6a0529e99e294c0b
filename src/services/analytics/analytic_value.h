#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"
#include "engine/core/type.h"

namespace kivo {

/// What is kept of an enumeration, a record or a list: how it reads, and its JSON.
struct OtherValue {
    std::string text;
    std::string json;

    bool operator==(const OtherValue&) const = default;
};

/// An event parameter or a user property. The trackers treat each type in its own way, so 5, 5L and 5.0 all
/// differ; `std::monostate` is null.
using AnalyticValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, OtherValue>;
using AnalyticValues = engine::OrderedMap<std::string, AnalyticValue>;

inline bool IsNull(const AnalyticValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// Any described value; an empty optional or pointer gives null.
AnalyticValue ToAnalyticValue(engine::Ref value);

/// A flag reads "True" or "False", and null "".
std::string TextOf(const AnalyticValue& value);
std::string JsonOf(const AnalyticValue& value);
std::string JsonOf(const AnalyticValues& values);

}  // namespace kivo
