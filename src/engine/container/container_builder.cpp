/*
 * Gathers registrations and build callbacks, which the Container's constructor then moves out. The
 * lists only grow at the end, and a deque keeps the returned references valid meanwhile.
 */
#include "engine/container/container_builder.h"

#include <algorithm>

namespace engine {

Registration& ContainerBuilder::Register(const Type& type, Lifespan lifespan) {
    return registrations_.emplace_back(Registration{.type = &type, .lifespan = lifespan});
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback) {
    buildCallbacks_.push_back(std::move(callback));
}

bool ContainerBuilder::Has(TypeId id) const {
    return std::ranges::any_of(registrations_, [id](const Registration& each) { return each.IsBoundTo(id); });
}

// Dispose neither calls such an object's IDisposable nor ends its lifetime.
Registration& ContainerBuilder::Borrow(const Type& type, Registration::Factory factory) {
    return registrations_.emplace_back(
        Registration{.type = &type, .factory = std::move(factory), .isOwned = false});
}

}  // namespace engine
