#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_of.h"

// Discovery walks the run's registered types in the order of their registration. A type's module is its
// outermost namespace.

namespace kivo {

using TypeList = std::vector<const engine::Type*>;
using FieldList = std::vector<const engine::Field*>;

/// The concrete types that are `base`, derive from it or implement it.
TypeList GetDerivedTypes(const engine::Type& base);
TypeList GetDerivedTypes(const engine::Type& base, std::string_view module);
/// Throws unless there is exactly one.
const engine::Type& GetSingleDerivedType(const engine::Type& base);
/// The first concrete type derived from `base`, or else `base` itself, which must then be concrete.
const engine::Type& GetReplacementType(const engine::Type& base);
TypeList GetTypesSafely(std::string_view module);

template <class T>
TypeList GetAllDerivedTypes(bool sameAssembly = false) {
    const engine::Type& base = engine::TypeOf<T>();
    return sameAssembly ? GetDerivedTypes(base, base.Module()) : GetDerivedTypes(base);
}

template <class T>
TypeList GetAllDriveType() {
    return GetAllDerivedTypes<T>(true);
}

/// The constructor that the container would call. Throws if there is none.
std::function<engine::Instance(engine::ArgumentSource&)> GetSingleConstructor(const engine::Type& type);
/// A factory for a type that can be made without arguments. Throws if it cannot.
std::function<engine::Instance()> GetEmptyConstructor(const engine::Type& type);

/// The described members, the root-most class's first.
FieldList GetAllFields(const engine::Type& type);
/// The same level by level from the type's own up.
FieldList GetRecursiveFields(const engine::Type& type);
/// The reactive members: those read and written through an accessor, not directly.
FieldList GetAllProperties(const engine::Type& type);

/// Copies the members of the classes that the two have in common; shared pointers stay shared, and a
/// reactive member keeps its subscribers. Between different classes only described members can be seen.
void CopyTo(engine::Ref from, engine::Ref to);

// Stored data may name a member by its storage field, "<Name>k__BackingField".
bool IsBackingFieldName(std::string_view name);
bool IsBackingField(const engine::Field& field);
std::string ToBackingFieldName(std::string_view name);
std::string ToPropertyName(std::string_view name);
/// The member of `type` under the other form of the name, or null.
const engine::Field* ToBackingFieldInfo(const engine::Type& type, const engine::Field& property);
const engine::Field* ToPropertyInfo(const engine::Type& type, const engine::Field& field);

/// The class marker of kind A on the object's run-time class or its bases, or null.
template <class A, class T>
const A* GetCustomAttribute(const T& instance) {
    return engine::RefTo(instance).MostDerived().type->template FindAttribute<A>();
}

/// Whether `type` is an instance of the class template with that unqualified name.
bool IsGenericTypeOf(const engine::Type& type, std::string_view definition);
/// Whether `type` or one of its bases is the class of that name, or an instance of the template of that name.
bool IsSubclassOfRawGeneric(const engine::Type& type, std::string_view definition);

}  // namespace kivo
