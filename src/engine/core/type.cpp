#include "engine/core/type.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/core/errors.h"

namespace engine {
namespace {

/// Descriptions are facts about the program, so they outlast any run. Table readers ask from many threads.
struct Published {
    std::mutex mutex;
    // By address: classes local to different sources can share a name, and so compare equal.
    std::unordered_map<const std::type_info*, Type> types;
};

Published& AllTypes() {
    static Published published;
    return published;
}

}  // namespace

Ref Ref::MostDerived() const {
    if (!address || !type->mostDerived) return *this;
    const Ref whole = type->mostDerived(address);
    return whole.type ? whole : *this;
}

std::shared_ptr<void> Instance::As(TypeId id) const {
    void* part = object ? type->Cast(object.get(), id) : nullptr;
    return part ? std::shared_ptr<void>(object, part) : nullptr;
}

Ref Field::Of(Ref object) const {
    return {&type(), access(object.type->Cast(object.address, declaredIn))};
}

std::string_view Type::Module() const {
    return id.FullName().substr(0, id.FullName().find("::"));
}

bool Type::IsInterface() const {
    const std::string_view name = Name();
    return name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
}

bool Type::Is(TypeId other) const {
    return id == other || std::ranges::any_of(bases, [&](const Base& base) { return base.type->Is(other); });
}

void* Type::Cast(void* object, TypeId to) const {
    if (id == to) return object;
    for (const Base& base : bases) {
        if (void* part = base.type->Cast(base.cast(object), to)) return part;
    }
    return nullptr;
}

Instance Type::Create() const {
    if (!create) throw InvalidOperationError("{} cannot be created without arguments", Name());
    return {this, create()};
}

const Field* Type::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const std::any* Type::FindAttribute(const std::type_info& kind) const {
    const std::any* own = nullptr;
    for (const std::any& attribute : attributes) {
        if (attribute.type() != kind) continue;
        if (own) throw InvalidOperationError("{} has more than one {}", Name(), ShortName(kind));
        own = &attribute;
    }
    if (own) return own;
    for (const Base& base : bases) {
        if (const std::any* attribute = base.type->FindAttribute(kind)) return attribute;
    }
    return nullptr;
}

const Type* FindType(const std::type_info& info) {
    Published& all = AllTypes();
    const std::lock_guard lock(all.mutex);
    const auto found = all.types.find(&info);
    return found == all.types.end() ? nullptr : &found->second;
}

const Type& detail::Publish(const std::type_info& info, Type type) {
    Published& all = AllTypes();
    const std::lock_guard lock(all.mutex);
    return all.types.emplace(&info, std::move(type)).first->second;
}

}  // namespace engine
