#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Describes a class from inside its body, in any section: its direct bases and the members that are data.
///
///     DESCRIBE(Gate, (Component), leaf, swingSeconds)
///
/// The description feeds JSON, CSV, object templates and cloning, injection, discovery and analytics. A
/// member's name is its key, less a trailing underscore. Leave out what is not to be stored or authored.
/// Class markers are what a public `static auto Attributes()` returns: one value, or a std::tuple of them.
#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

/// Names an enumeration's values, after its definition. Inside a class, use DESCRIBE_NESTED_ENUM.
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define DESCRIBE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace engine {

/// How a type holds its data. The last three say so themselves, in `kTypeKind`, and name their `Element`.
enum class TypeKind {
    Bool,
    Integer,
    Float,
    String,
    Enum,
    /// Has `ToString()` and `static std::optional<T> Parse(std::string_view)`: dates, identifiers, assets.
    Text,
    Optional,
    /// A std::shared_ptr, whose target may be of a derived class.
    Pointer,
    List,
    Map,
    /// Any other class; it has fields only if it is described.
    Object,
    Reactive,
    Handle,
    Injected,
};

}  // namespace engine
