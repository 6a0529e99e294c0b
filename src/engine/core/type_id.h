#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {

template <class T>
constexpr std::string_view SpellType() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
inline constexpr std::string_view kTypeSpelling = SpellType<T>();

}  // namespace detail

/// "Gate" for "drivlo::classic::Gate", "Pool" for "kivo::Pool<drivlo::Coin>".
std::string_view Unqualified(std::string_view typeName);

/// The unqualified name of a run-time class: `ShortName(typeid(*view))`.
std::string ShortName(const std::type_info& type);

/// Identifies a type, even one that is only forward-declared.
class TypeId {
public:
    TypeId() = default;

    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&detail::kTypeSpelling<std::remove_cvref_t<T>>);
    }

    std::string_view FullName() const { return spelling_ ? *spelling_ : ""; }
    std::string_view Name() const { return Unqualified(FullName()); }

    auto operator<=>(const TypeId&) const = default;

private:
    friend struct std::hash<TypeId>;

    explicit constexpr TypeId(const std::string_view* spelling) : spelling_(spelling) {}

    const std::string_view* spelling_ = nullptr;
};

/// The unqualified name of T.
template <class T>
std::string NameOf() {
    return std::string(TypeId::Of<T>().Name());
}

}  // namespace engine

template <>
struct std::hash<engine::TypeId> {
    std::size_t operator()(engine::TypeId id) const { return std::hash<const void*>()(id.spelling_); }
};
