/*
 * Decides which types a registration answers for. As checks and adds one binding,
 * AsImplementedInterfaces adds those found among the bases, and IsBoundTo is what lookups ask.
 */
#include "engine/container/registration.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {
namespace {

void BindInterfacesOf(const Type& type, Registration& registration) {
    for (const Type::Base& base : type.bases) {
        if (base.type->IsInterface()) registration.As(base.type->id);
        // Goes on through plain base classes too, since their interfaces count as well.
        BindInterfacesOf(*base.type, registration);
    }
}

}  // namespace

Registration& Registration::As(TypeId id) {
    if (!type->Is(id)) throw ArgumentError("{} is not described as a {}", type->Name(), id.Name());
    if (std::ranges::count(bindings, id) == 0) bindings.push_back(id);
    return *this;
}

Registration& Registration::AsImplementedInterfaces() {
    BindInterfacesOf(*type, *this);
    return *this;
}

Registration& Registration::WithArguments(Arguments supply) {
    arguments = std::move(supply);
    return *this;
}

bool Registration::IsBoundTo(TypeId id) const {
    // The first binding ends the default: a Foo bound as IFoo is no longer found as Foo.
    return bindings.empty() ? id == type->id : std::ranges::count(bindings, id) > 0;
}

}  // namespace engine
