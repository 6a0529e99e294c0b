#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <optional>
#include <ranges>
#include <tuple>

#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include "engine/core/construct.h"
#include "engine/core/math.h"
#include "engine/core/type.h"

namespace engine {

/// The run-time description of T. Costly to compile: call it from sources, not from headers.
template <class T>
const Type& TypeOf();

template <class T>
Ref RefTo(const T& value) {
    return {&TypeOf<T>(), const_cast<T*>(std::addressof(value))};
}

/// Wraps an object as its run-time class if that is known, else as a T.
template <class T>
Instance InstanceOf(std::shared_ptr<T> object) {
    const Ref whole = Ref{&TypeOf<T>(), object.get()}.MostDerived();
    return {whole.type, std::shared_ptr<void>(std::move(object), whole.address)};
}

namespace detail {

namespace describe = boost::describe;

template <class T>
concept HasParse = requires(std::string_view text) {
    { T::Parse(text) } -> std::same_as<std::optional<T>>;
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
constexpr TypeKind KindOf() {
    if constexpr (std::same_as<T, bool>) return TypeKind::Bool;
    if constexpr (std::integral<T>) return TypeKind::Integer;
    if constexpr (std::floating_point<T>) return TypeKind::Float;
    if constexpr (std::is_enum_v<T>) return TypeKind::Enum;
    if constexpr (std::same_as<T, std::string>) return TypeKind::String;
    if constexpr (kIsOptional<T>) return TypeKind::Optional;
    if constexpr (kIsSharedPtr<T>) return TypeKind::Pointer;
    if constexpr (requires { T::kTypeKind; }) return T::kTypeKind;
    if constexpr (HasParse<T> && requires(const T& value) { value.ToString(); }) return TypeKind::Text;
    if constexpr (describe::has_describe_members<T>::value) return TypeKind::Object;
    if constexpr (requires { typename T::mapped_type; }) return TypeKind::Map;
    if constexpr (std::ranges::range<T> && requires(T& list) { list.clear(); }) return TypeKind::List;
    return TypeKind::Object;
}

template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

template <class T, auto Member>
void AddField(Type& type, std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    if (name.ends_with('_')) name.remove_suffix(1);
    type.fields.push_back(
        {name, &TypeOf<Value>, type.id, [](void* object) -> void* { return &(At<T>(object).*Member); }});
}

template <class T, class Base>
void AddBase(Type& type) {
    const Type& base = TypeOf<Base>();
    type.bases.push_back({&base, [](void* object) -> void* { return static_cast<Base*>(&At<T>(object)); }});
    type.fields.insert(type.fields.end(), base.fields.begin(), base.fields.end());
}

template <class T>
void DescribeClass(Type& type) {
    [&]<template <class...> class List, class... Bases>(List<Bases...>) {
        (AddBase<T, typename Bases::type>(type), ...);
    }(describe::describe_bases<T, describe::mod_public>());
    [&]<template <class...> class List, class... Members>(List<Members...>) {
        (AddField<T, Members::pointer>(type, Members::name), ...);
    }(describe::describe_members<T, describe::mod_any_access>());
}

template <class T>
void DescribeMaths(Type& type) {
    if constexpr (std::same_as<T, Color>) {
        AddField<T, &T::r>(type, "r");
        AddField<T, &T::g>(type, "g");
        AddField<T, &T::b>(type, "b");
        AddField<T, &T::a>(type, "a");
    } else if constexpr (std::same_as<T, Rect> || std::same_as<T, Bounds>) {
        AddField<T, &T::min>(type, "min");
        AddField<T, &T::max>(type, "max");
    } else if constexpr (requires(T vector) { glm::dot(vector, vector), T::length(); }) {
        [&]<int... Axes>(std::integer_sequence<int, Axes...>) {
            (type.fields.push_back({std::string_view("xyzw").substr(Axes, 1), &TypeOf<typename T::value_type>,
                                    type.id, [](void* vector) -> void* { return &At<T>(vector)[Axes]; }}),
             ...);
        }(std::make_integer_sequence<int, T::length()>());
    }
}

/// The parts of a pair, a tuple or an array are its fields Item1, Item2 and so on.
template <class T, std::size_t... Parts>
void DescribeTuple(Type& type, std::index_sequence<Parts...>) {
    static const std::array<std::string, sizeof...(Parts)> kNames{"Item" + std::to_string(Parts + 1)...};
    type.fields = {Field{kNames[Parts], &TypeOf<std::tuple_element_t<Parts, T>>, type.id,
                         [](void* tuple) -> void* { return &std::get<Parts>(At<T>(tuple)); }}...};
}

template <class T>
void DescribeObject(Type& type) {
    if constexpr (describe::has_describe_members<T>::value) {
        DescribeClass<T>(type);
        if constexpr (!std::is_abstract_v<T>) type.construct = FindConstructor<T>();
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        DescribeTuple<T>(type, std::make_index_sequence<std::tuple_size_v<T>>());
    } else {
        DescribeMaths<T>(type);
    }
    if constexpr (requires { std::tuple_size<decltype(T::Attributes())>::value; }) {
        std::apply([&](auto... markers) { type.attributes = {std::any(markers)...}; }, T::Attributes());
    } else if constexpr (requires { T::Attributes(); }) {
        type.attributes.emplace_back(T::Attributes());
    }
    if constexpr (std::is_polymorphic_v<T>) {
        type.mostDerived = [](void* address) {
            T& object = At<T>(address);
            return Ref{FindType(typeid(object)), dynamic_cast<void*>(&object)};
        };
    }
    if constexpr (std::derived_from<T, Owner>) {
        type.asOwner = [](void* object) -> Owner* { return &At<T>(object); };
    }
}

template <class T>
void DescribeInteger(Type& type) {
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(At<T>(value)); };
    type.setInteger = [](void* value, std::int64_t number) {
        if (static_cast<std::int64_t>(static_cast<T>(number)) != number) return false;
        if (std::is_unsigned_v<T> && number < 0) return false;
        At<T>(value) = static_cast<T>(number);
        return true;
    };
    if constexpr (describe::has_describe_enumerators<T>::value) {
        [&]<template <class...> class List, class... Values>(List<Values...>) {
            type.enumerators = {{Values::name, static_cast<std::int64_t>(Values::value)}...};
        }(describe::describe_enumerators<T>());
    }
}

template <class T>
void DescribeNullable(Type& type) {
    using Element = std::remove_cvref_t<decltype(*std::declval<T&>())>;
    type.element = &TypeOf<Element>;
    type.clear = [](void* holder) { At<T>(holder).reset(); };
    type.get = [](void* holder) -> void* {
        return At<T>(holder) ? const_cast<Element*>(&*At<T>(holder)) : nullptr;
    };
    type.put = [](void* holder, const void*, const std::shared_ptr<void>& element) {
        if constexpr (kIsSharedPtr<T>) {
            At<T>(holder) = std::static_pointer_cast<Element>(element);
        } else {
            At<T>(holder) = std::move(At<Element>(element.get()));
        }
    };
}

template <class T>
void DescribeReactive(Type& type) {
    using Element = typename T::Element;
    type.element = &TypeOf<Element>;
    type.get = [](void* holder) -> void* { return const_cast<Element*>(&At<T>(holder).Value()); };
    type.put = [](void* holder, const void*, const std::shared_ptr<void>& element) {
        At<T>(holder).Set(std::move(At<Element>(element.get())));
    };
}

template <class T>
void DescribeList(Type& type) {
    using Element = typename T::value_type;
    type.element = &TypeOf<Element>;
    type.clear = [](void* list) { At<T>(list).clear(); };
    type.put = [](void* list, const void*, const std::shared_ptr<void>& element) {
        At<T>(list).insert(At<T>(list).end(), std::move(At<Element>(element.get())));
    };
    type.forEach = [](void* list, const std::function<void(void*, void*)>& visit) {
        for (const Element& element : At<T>(list)) visit(nullptr, const_cast<Element*>(&element));
    };
}

template <class T>
void DescribeMap(Type& type) {
    using Key = typename T::key_type;
    using Element = typename T::mapped_type;
    type.key = &TypeOf<Key>;
    type.element = &TypeOf<Element>;
    type.clear = [](void* map) { At<T>(map).clear(); };
    type.put = [](void* map, const void* key, const std::shared_ptr<void>& element) {
        At<T>(map).insert_or_assign(At<Key>(key), std::move(At<Element>(element.get())));
    };
    type.forEach = [](void* map, const std::function<void(void*, void*)>& visit) {
        for (auto& [key, element] : At<T>(map)) visit(const_cast<Key*>(&key), &element);
    };
}

template <class T>
Type MakeType() {
    constexpr TypeKind kind = KindOf<T>();
    Type type{.id = TypeId::Of<T>(), .kind = kind, .size = sizeof(T), .isAbstract = std::is_abstract_v<T>};
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
    }
    // Assigning through a base would slice, so only concrete types copy.
    if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>) {
        type.copy = [](const void* from, void* to) { At<T>(to) = At<T>(from); };
    }
    if constexpr (HasParse<T>) {
        type.parse = [](void* value, std::string_view text) {
            std::optional<T> parsed = T::Parse(text);
            if (parsed) At<T>(value) = std::move(*parsed);
            return parsed.has_value();
        };
    }

    if constexpr (kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Enum) {
        DescribeInteger<T>(type);
    } else if constexpr (kind == TypeKind::Text) {
        type.toText = [](const void* value) -> std::string { return At<T>(value).ToString(); };
    } else if constexpr (kind == TypeKind::Optional || kind == TypeKind::Pointer) {
        DescribeNullable<T>(type);
    } else if constexpr (kind == TypeKind::Reactive) {
        DescribeReactive<T>(type);
    } else if constexpr (kind == TypeKind::List) {
        DescribeList<T>(type);
    } else if constexpr (kind == TypeKind::Map) {
        DescribeMap<T>(type);
    } else if constexpr (kind == TypeKind::Handle || kind == TypeKind::Injected) {
        type.target = TypeId::Of<typename T::Element>();
    } else if constexpr (kind == TypeKind::Object) {
        DescribeObject<T>(type);
    }
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    static const Type& type = detail::Publish(typeid(T), detail::MakeType<T>());
    return type;
}

}  // namespace engine
