#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <tuple>
#include <type_traits>

namespace kivo {

/// A type that can hold nothing: pointers of every kind, handles, optionals and functions.
template <class T>
concept Nullable = std::is_pointer_v<T> || (std::is_class_v<T> && std::constructible_from<bool, const T&> &&
                                            !std::convertible_to<T, bool>);

template <class R>
concept IndexedList = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

template <class R>
concept Dictionary = requires { typename std::remove_cvref_t<R>::mapped_type; };

template <class R>
using ElementOf = std::ranges::range_value_t<R>;

/// One-line functions to pass to the other operations.
namespace Item {

inline constexpr auto S = [](auto item) { return item; };
inline constexpr auto IsTrue = [](bool item) { return item; };
inline constexpr auto IsFalse = [](bool item) { return !item; };
/// Plain values are never null.
inline constexpr auto IsNull = []<class T>([[maybe_unused]] const T& item) {
    if constexpr (Nullable<T>) return !item;
    return false;
};
inline constexpr auto IsNotNull = [](const auto& item) { return !IsNull(item); };

}  // namespace Item

namespace detail {

/// Hands `item` to `function` whole or, if it is a pair that the function does not take, field by field.
template <class F, class T>
decltype(auto) Apply(F& function, T&& item) {
    if constexpr (std::invocable<F&, T>) {
        return std::invoke(function, std::forward<T>(item));
    } else {
        return std::apply(function, std::forward<T>(item));
    }
}

template <class F, class R>
using ResultOf = std::remove_cvref_t<decltype(Apply(std::declval<F&>(), std::declval<ElementOf<R>&>()))>;

/// A default-constructed element; for a smart pointer, one that points to a new object.
template <class T>
T MakeElement() {
    if constexpr (requires { typename T::element_type; }) {
        return std::make_unique<typename T::element_type>();
    } else {
        return T{};
    }
}

}  // namespace detail
}  // namespace kivo
