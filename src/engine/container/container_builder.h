#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/container.h"
#include "engine/container/registration.h"
#include "engine/core/type_of.h"
#include "engine/scene/object_template.h"

namespace engine {

/// Collects a scope's registrations. Where several are bound to one type, the last answers for it.
class ContainerBuilder {
public:
    /// T is made by its constructor (see construct.h for the parameters it may have).
    template <class T>
    Registration& Register(Lifespan lifespan = Lifespan::Singleton) {
        return Register(TypeOf<T>(), lifespan);
    }
    Registration& Register(const Type& type, Lifespan lifespan = Lifespan::Singleton);

    template <class T>
    Registration& RegisterFactory(std::function<std::shared_ptr<T>(Container&)> make,
                                  Lifespan lifespan = Lifespan::Singleton) {
        Registration& registration = Register<T>(lifespan);
        registration.factory = [make = std::move(make)](Container& container) {
            return InstanceOf(make(container));
        };
        return registration;
    }

    template <class T>
    Registration& RegisterInstance(std::shared_ptr<T> instance) {
        return Borrow(TypeOf<T>(),
                      [instance = InstanceOf(std::move(instance))](Container&) { return instance; });
    }

    /// A component of the scene, which is injected when the container is built.
    template <class T>
    Registration& RegisterComponent(const Handle<T>& component) {
        RegisterBuildCallback([component](Container& container) { container.Inject(*component); });
        return Borrow(TypeOf<T>(), [component](Container&) { return InstanceOfComponent(*component); });
    }

    /// The T of an injected copy of the template that `load` gives, placed under `parent` when first asked
    /// for.
    template <class T>
    Registration& RegisterComponentInNewTemplate(std::function<std::shared_ptr<ObjectTemplate>()> load,
                                                 Handle<Transform> parent = nullptr) {
        return Borrow(TypeOf<T>(), [load = std::move(load), parent](Container& container) {
            SceneObject& object = container.InstantiateTemplate(load()->Root(), {.parent = parent.Get()});
            return InstanceOfComponent(object.RequireComponent<T>());
        });
    }

    /// An injected T on a new object under `parent`, made when first asked for.
    template <class T>
    Registration& RegisterComponentOnNewObject(Handle<Transform> parent = nullptr) {
        return Borrow(TypeOf<T>(), [parent](Container& container) {
            SceneObject& object = CreateObject(NameOf<T>(), parent.Get());
            return InstanceOfComponent(object.AddComponent<T>([&](T& added) { container.Inject(added); }));
        });
    }

    /// Runs right after the container is built, in order of registration.
    void RegisterBuildCallback(std::function<void(Container&)> callback);

    /// Whether any registration so far is bound to T.
    template <class T>
    bool Has() const {
        return Has(TypeId::Of<T>());
    }
    bool Has(TypeId id) const;

private:
    friend class Container;

    Registration& Borrow(const Type& type, Registration::Factory factory);

    std::deque<Registration> registrations_;
    std::vector<std::function<void(Container&)>> buildCallbacks_;
};

}  // namespace engine
