/*
 * Keeps the added types in order, with a multimap from each type's own name, without its
 * namespaces, to the types that bear it. Both hold pointers, so an added type must outlive the
 * registry.
 */
#include "engine/core/type_registry.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace engine {

void TypeRegistry::Add(const Type& type) {
    if (std::ranges::count(types_, &type) > 0) return;
    types_.push_back(&type);
    byName_.emplace(type.Name(), &type);
}

std::vector<const Type*> TypeRegistry::DerivedFrom(TypeId base) const {
    std::vector<const Type*> derived;
    std::ranges::copy_if(types_, std::back_inserter(derived),
                         [&](const Type* type) { return !type->isAbstract && type->Is(base); });
    return derived;
}

const Type* TypeRegistry::Find(std::string_view name, TypeId base) const {
    // The leading "::" makes a match begin at a whole namespace part: "ui.Button" becomes
    // "::ui::Button", which fits "::game::ui::Button" but not "::game::gui::Button".
    std::string suffix = "::";
    for (const char letter : name) suffix += letter == '.' ? "::" : std::string(1, letter);

    const Type* found = nullptr;
    for (auto [entry, end] = byName_.equal_range(Unqualified(suffix)); entry != end; ++entry) {
        const Type* type = entry->second;
        // Types that do not qualify are passed over before the names are compared, so they cannot
        // make a name ambiguous.
        if (type->isAbstract || !type->Is(base)) continue;
        const std::string fullName = fmt::format("::{}", type->id.FullName());
        if (fullName == suffix) return type;
        if (!fullName.ends_with(suffix)) continue;
        if (found)
            throw ArgumentError("{} could be {} or {}", name, found->id.FullName(), type->id.FullName());
        found = type;
    }
    return found;
}

TypeRegistry& Types() {
    return System<TypeRegistry>();
}

}  // namespace engine
