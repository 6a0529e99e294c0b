#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/container/inject.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene_object.h"

namespace kivo {

/// Marks a member for injection; the member must be described too.
using engine::Inject;

/// How code outside the installers reaches its scope's container.
class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    /// Empty when nothing is bound to the type.
    virtual engine::Instance TryResolve(engine::TypeId type) = 0;
    virtual engine::Instance Resolve(engine::TypeId type) = 0;
    /// Makes an object that is not registered. Each parameter takes the first of `extras` that fits it, or
    /// else a service. The caller owns the object, but its tasks and callbacks end with the scope.
    virtual engine::Instance Instantiate(const engine::Type& type,
                                         const std::vector<engine::Instance>& extras = {}) = 0;
    virtual void Inject(engine::Ref object) = 0;
    /// A copy of `original` with every component injected before it wakes.
    virtual engine::SceneObject& InstantiateTemplate(const engine::SceneObject& original,
                                                     const engine::Placement& placement = {}) = 0;

    template <class T>
    T* TryResolve() {
        return TryResolve(engine::TypeId::Of<T>()).template As<T>().get();
    }
    template <class T>
    T& Resolve() {
        return *ResolveShared<T>();
    }
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        return Resolve(engine::TypeId::Of<T>()).template As<T>();
    }
    /// Objects are passed as shared pointers; numbers and texts as they are.
    template <class T, class... Extras>
    std::shared_ptr<T> Instantiate(Extras... extras) {
        return Instantiate(engine::TypeOf<T>(), {Parameter(std::move(extras))...}).template As<T>();
    }
    template <class T>
    void Inject(T& object) {
        Inject(engine::RefTo(object).MostDerived());
    }

private:
    template <class T>
    static engine::Instance Parameter(T value) {
        if constexpr (engine::detail::kIsSharedPtr<T>) {
            return engine::InstanceOf(std::move(value));
        } else {
            return engine::InstanceOf(std::make_shared<T>(std::move(value)));
        }
    }
};

/// The container of the loaded scene's scope. Throws when there is none.
IDependencyContainer& GetCurrentContainer();

}  // namespace kivo
