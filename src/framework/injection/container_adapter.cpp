/*
 * Resolves a scope's services into one list per lifecycle interface at construction, then forwards
 * each engine callback to the matching list through SafeForEach.
 */
#include "framework/injection/container_adapter.h"

#include "engine/core/console.h"

namespace kivo {
namespace {

template <class T>
void SafeForEach(const std::vector<T*>& services, void (T::*call)()) {
    // The failure guard wraps a single call, not the loop, so one throwing service cannot keep
    // those after it from running.
    for (T* service : services) engine::LogFailureOf([&] { (service->*call)(); });
}

}  // namespace

// The lists are filled here and nowhere else, and they hold bare pointers, which do not keep the
// services alive.
ContainerAdapter::ContainerAdapter(engine::Container& container)
    : initializables_(container.ResolveLocal<IInitializable>()),
      tickables_(container.ResolveLocal<ITickable>()),
      lateTickables_(container.ResolveLocal<ILateTickable>()),
      fixedTickables_(container.ResolveLocal<IFixedTickable>()),
      lateDisposables_(container.ResolveLocal<ILateDisposable>()) {}

void ContainerAdapter::Start() {
    SafeForEach(initializables_, &IInitializable::Initialize);
}

void ContainerAdapter::Tick() {
    SafeForEach(tickables_, &ITickable::Tick);
}

void ContainerAdapter::LateTick() {
    SafeForEach(lateTickables_, &ILateTickable::LateTick);
}

void ContainerAdapter::FixedTick() {
    SafeForEach(fixedTickables_, &IFixedTickable::FixedTick);
}

void ContainerAdapter::Dispose() {
    SafeForEach(lateDisposables_, &ILateDisposable::LateDispose);
}

}  // namespace kivo
