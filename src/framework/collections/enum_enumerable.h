#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/type_of.h"
#include "framework/collections/lazy.h"

namespace kivo {
namespace detail {

/// A member's name, the names of a combination of flags joined by ", ", or else the number.
std::string EnumText(const engine::Type& type, std::int64_t value, bool isFlags);

}  // namespace detail

/// The text a value of a described enumeration shows as. One with an `operator|` of its own counts as flags.
template <class T>
    requires std::is_enum_v<T>
std::string EnumText(T value) {
    constexpr bool isFlags = requires {
        { value | value } -> std::same_as<T>;
    };
    return detail::EnumText(engine::TypeOf<T>(), static_cast<std::int64_t>(value), isFlags);
}

/// Names the members of a described enumeration to leave out. It is attached beside the enumeration:
///
///     inline auto Attributes(Colour) { return kivo::EnumEnumerableExcludeAttribute{{"Red", "Blue"}}; }
struct EnumEnumerableExcludeAttribute {
    std::set<std::string> exclusions;

    template <class T>
    bool IsExcluded(T value) const {
        return exclusions.contains(EnumText(value));
    }
};

template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> WithoutExclusions(R&& values) {
    EnumEnumerableExcludeAttribute attribute;
    if constexpr (requires { Attributes(T{}); }) attribute = Attributes(T{});
    return Where(std::forward<R>(values), [attribute](T value) { return !attribute.IsExcluded(value); });
}

void ForEachWithoutExclusions(std::ranges::input_range auto&& values, auto&& action) {
    ForEach(WithoutExclusions(values), action);
}

}  // namespace kivo
