#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/container/registration.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ContainerBuilder;

/// Makes and owns the services of one scope, and falls back on its parent's registrations. A service may
/// keep plain references to the services it was constructed with: they die after it.
class Container final : public Owner, public std::enable_shared_from_this<Container> {
public:
    /// Nothing is made until Build. It must be held by a shared pointer.
    Container(ContainerBuilder builder, std::shared_ptr<Container> parent);
    ~Container();

    /// Runs the build callbacks, makes the entry points and has them called from the next start phase on.
    void Build();
    /// Disposes the child scopes, then the services, stops the work of everything made here, and destroys
    /// the services, each step from the youngest to the oldest.
    void Dispose();

    /// Throws a NotFoundError for a type that nothing is bound to.
    Instance Resolve(TypeId id);
    template <class T>
    T& Resolve() {
        return *Resolve(TypeId::Of<T>()).template As<T>();
    }
    /// Empty for a type that nothing is bound to.
    Instance TryResolve(TypeId id);
    template <class T>
    T* TryResolve() {
        return TryResolve(TypeId::Of<T>()).template As<T>().get();
    }
    /// Everything bound to the type, the ancestors' first.
    std::vector<Instance> ResolveAll(TypeId id);
    /// Only what this scope's own configuration bound to T.
    template <class T>
    std::vector<T*> ResolveLocal() {
        return Parts<T>(ResolveLocal(TypeId::Of<T>()));
    }

    /// Makes an object that is not registered. Each parameter takes the first of `extras` that fits it, or
    /// else a service. The caller owns the object, but its tasks and callbacks end with this scope.
    Instance Instantiate(const Type& type, const std::vector<Instance>& extras = {});
    /// Copies an object and injects every component of the copy before any of them wakes.
    SceneObject& InstantiateTemplate(const SceneObject& original, Placement placement = {});

    /// Fills the described Inject members.
    void Inject(Ref object);
    void Inject(Component& component);
    void InjectTree(const SceneObject& root);

private:
    struct Made {
        const Registration* registration;
        Instance instance;
    };

    template <class T>
    static std::vector<T*> Parts(const std::vector<Instance>& instances) {
        std::vector<T*> parts;
        parts.reserve(instances.size());
        for (const Instance& instance : instances) parts.push_back(instance.As<T>().get());
        return parts;
    }

    std::vector<Instance> ResolveLocal(TypeId id);
    Instance Get(const Registration& registration, Container& registrar);
    Instance Make(const Registration& registration);
    Instance Construct(const Type& type, const std::vector<Instance>& extras);
    template <class T>
    std::vector<T*> EntryPoints();
    Task<> RunEntryPoints();

    std::shared_ptr<Container> parent_;
    std::vector<std::weak_ptr<Container>> children_;
    std::deque<Registration> registrations_;
    std::vector<std::function<void(Container&)>> buildCallbacks_;
    /// In order of creation.
    std::vector<Made> made_;
    std::vector<const Registration*> beingMade_;
    std::vector<std::weak_ptr<Owner>> instantiated_;
    bool isDisposed_ = false;
};

/// A component as a service: sharing it keeps its memory, not its place in the scene.
Instance InstanceOfComponent(Component& component);

}  // namespace engine
