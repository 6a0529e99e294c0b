/*
 * Turns a value of nearly any type into optional text, where an empty optional stands for null and
 * differs from an empty string. `TextFormOf` picks a branch at compile time, and the first that
 * fits wins. `Untyped` stores a value together with a function made for its type, so the text can
 * still be had once the type is forgotten.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "framework/collections/enum_enumerable.h"
#include "framework/collections/item.h"

namespace kivo {

/// A value's own text; none for a null one.
template <class T>
std::optional<std::string> TextFormOf([[maybe_unused]] const T& value) {
    if constexpr (std::same_as<T, std::monostate> || std::is_null_pointer_v<T>) {
        return std::nullopt;
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        // The null test comes first because a `std::string` must not be built from a null
        // character pointer.
        return Item::IsNull(value) ? std::nullopt : std::optional<std::string>(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (Nullable<T>) {
        // Recurses into the held value, so a null at an inner level also gives none.
        return value ? TextFormOf(*value) : std::nullopt;
    } else if constexpr (requires { std::variant_size<T>::value; }) {
        return std::visit([](const auto& held) { return TextFormOf(held); }, value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumText(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::to_string(value);
    } else {
        return typeid(T).name();
    }
}

/// A value of any type that still knows its text form.
class Untyped {
public:
    Untyped() = default;
    template <class T>
    Untyped(T value)
        : value_(std::move(value)),
          textOf_([](const std::any& held) { return TextFormOf(std::any_cast<const T&>(held)); }) {}

    /// Null unless the value is exactly a `T`.
    template <class T>
    const T* As() const {
        // The match is exact: `Untyped("abc")` holds a `const char*`, so `As<std::string>()` gives
        // null.
        return std::any_cast<T>(&value_);
    }
    std::optional<std::string> ToString() const { return textOf_ ? textOf_(value_) : std::nullopt; }

private:
    // Set together with `textOf_`, whose cast relies on the type held here.
    std::any value_;
    std::optional<std::string> (*textOf_)(const std::any&) = nullptr;
};

}  // namespace kivo
