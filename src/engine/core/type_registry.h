#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/type.h"

namespace engine {

template <class T>
const Type& TypeOf();

/// The types that can be discovered, or named in a file: components, records, tables, states. Each feature
/// lists its own in one function (whose source includes type_of.h); their order is the order of discovery.
class TypeRegistry {
public:
    template <class... Ts>
    void Add() {
        (Add(TypeOf<Ts>()), ...);
    }
    void Add(const Type& type);

    const std::vector<const Type*>& All() const { return types_; }
    /// The concrete types that are `base` or derive from it.
    std::vector<const Type*> DerivedFrom(TypeId base) const;
    /// The concrete type of that name which is `base` or derives from it, or null. The name may have as many
    /// of its namespaces as it needs, joined by "::" or "."; it is an error if several types fit.
    const Type* Find(std::string_view name, TypeId base) const;

private:
    std::vector<const Type*> types_;
    std::unordered_multimap<std::string_view, const Type*> byName_;
};

/// The current run's registry.
TypeRegistry& Types();

}  // namespace engine
