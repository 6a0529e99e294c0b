/*
 * Answers questions about described types by filtering what the type registry and each type's own
 * description hold. Type queries start from the registry's list and narrow it by module or count,
 * keeping its order. Member queries start from GetAllFields and drop what does not fit. The
 * results are pointers into those descriptions, not copies, so they are valid only as long as the
 * descriptions are.
 */
#include "framework/injection/reflection.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"

namespace kivo {
namespace {

constexpr std::string_view kBackingPrefix = "<";
constexpr std::string_view kBackingSuffix = ">k__BackingField";

TypeList InModule(TypeList types, std::string_view module) {
    std::erase_if(types, [&](const engine::Type* type) { return type->Module() != module; });
    return types;
}

[[noreturn]] void ThrowNoConstructor(const engine::Type& type) {
    throw engine::InvalidOperationError("No constructor found for {}", type.Name());
}

}  // namespace

TypeList GetDerivedTypes(const engine::Type& base) {
    return engine::Types().DerivedFrom(base.id);
}

TypeList GetDerivedTypes(const engine::Type& base, std::string_view module) {
    return InModule(GetDerivedTypes(base), module);
}

// The base itself counts when it is concrete, so a concrete base with one subclass makes two
// candidates and throws.
const engine::Type& GetSingleDerivedType(const engine::Type& base) {
    const TypeList types = GetDerivedTypes(base);
    if (types.empty()) throw engine::InvalidOperationError("No derived type found for {}", base.Name());
    if (types.size() > 1)
        throw engine::InvalidOperationError("Multiple derived types found for {}", base.Name());
    return *types.front();
}

const engine::Type& GetReplacementType(const engine::Type& base) {
    for (const engine::Type* type : GetDerivedTypes(base)) {
        // The list includes a concrete base, which must be skipped or it could be picked ahead of
        // its own replacement.
        if (type != &base) return *type;
    }
    // No derived type is left at this point, so for an abstract base the call finds an empty list
    // and throws its error.
    return base.isAbstract ? GetSingleDerivedType(base) : base;
}

TypeList GetTypesSafely(std::string_view module) {
    return InModule(engine::Types().All(), module);
}

std::function<engine::Instance(engine::ArgumentSource&)> GetSingleConstructor(const engine::Type& type) {
    // Checked now, so a type that cannot be built fails here and not when the returned function is
    // first called.
    if (!type.construct) ThrowNoConstructor(type);
    // Only a reference to the type is captured, so the type has to outlive the returned function.
    return [&type](engine::ArgumentSource& arguments) {
        return engine::Instance{&type, type.construct(arguments)};
    };
}

std::function<engine::Instance()> GetEmptyConstructor(const engine::Type& type) {
    if (!type.create) ThrowNoConstructor(type);
    return [&type] { return type.Create(); };
}

FieldList GetAllFields(const engine::Type& type) {
    FieldList fields;
    for (const engine::Field& field : type.fields) fields.push_back(&field);
    return fields;
}

FieldList GetRecursiveFields(const engine::Type& type) {
    FieldList fields = GetAllFields(type);
    // The field list also holds inherited members. They are dropped here because the recursion
    // below adds them again, one class at a time: if C derives from B and B from A, with members
    // c, b and a, the result is c, b, a.
    std::erase_if(fields, [&](const engine::Field* field) { return field->declaredIn != type.id; });
    for (const engine::Type::Base& base : type.bases) {
        std::ranges::copy(GetRecursiveFields(*base.type), std::back_inserter(fields));
    }
    return fields;
}

FieldList GetAllProperties(const engine::Type& type) {
    FieldList fields = GetAllFields(type);
    std::erase_if(
        fields, [](const engine::Field* field) { return field->type().kind != engine::TypeKind::Reactive; });
    return fields;
}

void CopyTo(engine::Ref from, engine::Ref to) {
    from = from.MostDerived();
    to = to.MostDerived();
    // Objects of the same class are copied whole, which also covers members that are not
    // described.
    if (from.type == to.type && from.type->copy) return from.type->copy(from.address, to.address);
    for (const engine::Field& field : from.type->fields) {
        // A member is copied only if the target's class is, or derives from, the class that
        // declares it. Two siblings therefore share just their common base's members, and a member
        // whose type has no copy function is skipped.
        if (to.type->Is(field.declaredIn) && field.type().copy) {
            field.type().copy(field.Of(from).address, field.Of(to).address);
        }
    }
}

// The prefix and suffix cannot overlap, as one starts with "<" and the other with ">", so
// ToPropertyName can strip both from any name that passes.
bool IsBackingFieldName(std::string_view name) {
    return name.starts_with(kBackingPrefix) && name.ends_with(kBackingSuffix);
}

bool IsBackingField(const engine::Field& field) {
    return IsBackingFieldName(field.name);
}

// A name already in storage form comes back unchanged, so converting twice is harmless: "Score"
// and "<Score>k__BackingField" both give "<Score>k__BackingField".
std::string ToBackingFieldName(std::string_view name) {
    return IsBackingFieldName(name) ? std::string(name)
                                    : fmt::format("{}{}{}", kBackingPrefix, name, kBackingSuffix);
}

std::string ToPropertyName(std::string_view name) {
    if (IsBackingFieldName(name)) {
        name.remove_prefix(kBackingPrefix.size());
        name.remove_suffix(kBackingSuffix.size());
    }
    return std::string(name);
}

const engine::Field* ToBackingFieldInfo(const engine::Type& type, const engine::Field& property) {
    return type.FindField(ToBackingFieldName(property.name));
}

const engine::Field* ToPropertyInfo(const engine::Type& type, const engine::Field& field) {
    return type.FindField(ToPropertyName(field.name));
}

bool IsGenericTypeOf(const engine::Type& type, std::string_view definition) {
    return type.id.FullName().ends_with('>') && type.Name() == definition;
}

// Tests the type itself first, then climbs through all its bases depth-first until a name matches.
bool IsSubclassOfRawGeneric(const engine::Type& type, std::string_view definition) {
    return type.Name() == definition || std::ranges::any_of(type.bases, [&](const engine::Type::Base& base) {
               return IsSubclassOfRawGeneric(*base.type, definition);
           });
}

}  // namespace kivo
