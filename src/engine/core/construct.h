/*
 * Turns a class's constructor into a plain function that makes the object from an ArgumentSource.
 * The search runs at compile time and settles only the number of parameters. When the function is
 * called, each Placeholder converts itself to its parameter's type and asks the source for that
 * TypeId.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/type.h"

// Finds a constructor by trying it with ever more placeholders, each of which turns into whatever its
// parameter asks for:
//
//     Service&  std::shared_ptr<Service>  std::vector<std::shared_ptr<Service>>  Handle<Component>
//     numbers, enumerations and std::string, by value

namespace engine::detail {

// Ends the search for a class that no number of placeholders can construct.
inline constexpr std::size_t kMostParameters = 24;

template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool kIsServiceList = false;
template <class T>
inline constexpr bool kIsServiceList<std::vector<std::shared_ptr<T>>> = true;

// Matched by shape, never by members: a parameter's class may be only forward-declared.
template <class T>
inline constexpr bool kIsHandle = false;
template <template <class> class Holder, class T>
    requires(Holder<T>::kTypeKind == TypeKind::Handle)
inline constexpr bool kIsHandle<Holder<T>> = true;

template <class T>
concept PassedByValue = kIsSharedPtr<T> || kIsServiceList<T> || kIsHandle<T> || std::is_arithmetic_v<T> ||
                        std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class Constructed>
struct Placeholder {
    // Constructed itself is excluded, or a single placeholder would match the copy constructor.
    // Types passed by value have the conversion below.
    template <class T, class Bare = std::remove_cv_t<T>>
        requires(std::is_class_v<Bare> && !PassedByValue<Bare> && !std::is_same_v<Bare, Constructed>)
    operator T&() const {
        return *static_cast<T*>(source.Get(TypeId::Of<T>()).get());
    }

    template <PassedByValue T>
    operator T() const {
        if constexpr (kIsSharedPtr<T>) {
            using Service = typename T::element_type;
            // The cast shares ownership with the source's pointer, so the parameter may keep the
            // service.
            return std::static_pointer_cast<Service>(source.Get(TypeId::Of<Service>()));
        } else if constexpr (kIsServiceList<T>) {
            using Service = typename T::value_type::element_type;
            T services;
            for (const auto& service : source.GetAll(TypeId::Of<Service>())) {
                services.push_back(std::static_pointer_cast<Service>(service));
            }
            return services;
        } else if constexpr (kIsHandle<T>) {
            using Element = typename T::Element;
            return T(static_cast<Element*>(source.Get(TypeId::Of<Element>()).get()));
        } else {
            return *static_cast<T*>(source.Get(TypeId::Of<T>()).get());
        }
    }

    ArgumentSource& source;
};

// The fewest parameters win: a default constructor is taken before any other, and for (Service&,
// int = 3) one placeholder is enough, so the int keeps its default. The result is null if nothing
// fits.
template <class T, class... Placeholders>
constexpr auto FindConstructor() -> std::shared_ptr<void> (*)(ArgumentSource&) {
    if constexpr (std::is_constructible_v<T, Placeholders...>) {
        return []([[maybe_unused]] ArgumentSource& source) -> std::shared_ptr<void> {
            // Made as a shared_ptr<T> first, so that the deleter still destroys a T once the type
            // is erased to void.
            return std::shared_ptr<T>(new T(Placeholders{source}...));
        };
    } else if constexpr (sizeof...(Placeholders) < kMostParameters && !std::is_aggregate_v<T>) {
        return FindConstructor<T, Placeholders..., Placeholder<T>>();
    } else {
        return nullptr;
    }
}

}  // namespace engine::detail
