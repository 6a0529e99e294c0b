/*
 * Finds, makes, injects and disposes the services of a scope. TryResolve walks from the asking
 * scope up through its ancestors, and Get picks the scope that keeps the instance and reuses or
 * makes it there. Make runs a factory or Construct, which turns to TryResolve for arguments the
 * extras do not supply, so dependencies are made depth first. A new service joins made_ after
 * those it needed, and Dispose relies on that order when it works backwards.
 */
#include "engine/container/container.h"

#include <algorithm>
#include <ranges>

#include "engine/container/container_builder.h"
#include "engine/container/entry_points.h"
#include "engine/container/inject.h"
#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

class ConstructorArguments final : public ArgumentSource {
public:
    ConstructorArguments(Container& container, const Type& type, const std::vector<Instance>& extras)
        : container_(container), type_(type), extras_(extras) {}

    std::shared_ptr<void> Get(TypeId id) override {
        for (const Instance& extra : extras_) {
            if (auto fitting = extra.As(id)) return fitting;
        }
        auto service = container_.TryResolve(id).As(id);
        if (!service) throw NotFoundError("{} needs {}, which is not registered", type_.Name(), id.Name());
        return service;
    }

    std::vector<std::shared_ptr<void>> GetAll(TypeId id) override {
        // Fitting extras replace the registered services as a whole; the two are never mixed.
        const auto fitting = Fitting(extras_, id);
        return fitting.empty() ? Fitting(container_.ResolveAll(id), id) : fitting;
    }

private:
    static std::vector<std::shared_ptr<void>> Fitting(const std::vector<Instance>& instances, TypeId id) {
        std::vector<std::shared_ptr<void>> parts;
        for (const Instance& instance : instances) {
            if (auto part = instance.As(id)) parts.push_back(std::move(part));
        }
        return parts;
    }

    Container& container_;
    const Type& type_;
    const std::vector<Instance>& extras_;
};

Owner* OwnerOf(const Instance& instance) {
    return instance && instance.type->asOwner ? instance.type->asOwner(instance.object.get()) : nullptr;
}

template <class T>
Callback<> CallEach(Lifetime scope, std::vector<T*> entryPoints, void (T::*call)()) {
    return {scope, [scope, entryPoints = std::move(entryPoints), call] {
                for (T* entryPoint : entryPoints) {
                    // An earlier entry point may have disposed the scope, so this is asked before
                    // each call.
                    if (scope.IsAlive()) LogFailureOf([&] { (entryPoint->*call)(); });
                }
            }};
}

}  // namespace

// From here on made_ and beingMade_ know a registration by its address, so registrations_ must
// keep its elements in place.
Container::Container(ContainerBuilder builder, std::shared_ptr<Container> parent)
    : parent_(std::move(parent)),
      registrations_(std::move(builder.registrations_)),
      buildCallbacks_(std::move(builder.buildCallbacks_)) {}

Container::~Container() {
    Dispose();
}

void Container::Build() {
    if (parent_) {
        // Children are held weakly, since each child holds its parent; those already gone are
        // dropped here.
        std::erase_if(parent_->children_, [](const auto& child) { return child.expired(); });
        parent_->children_.push_back(weak_from_this());
    }
    // The callbacks come before the entry points, so a registered scene component has its Inject
    // members filled by the time an entry point is constructed.
    for (const auto& callback : std::exchange(buildCallbacks_, {})) callback(*this);
    const Task<> running = RunEntryPoints();
    // The task usually waits for the start phase by now. If it is done already, Result passes a
    // failure in making the entry points on to the caller.
    if (running.IsDone()) running.Result();
}

void Container::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    for (const auto& child : children_ | std::views::reverse) {
        if (const auto alive = child.lock()) alive->Dispose();
    }
    // By index: disposing one service may still make another.
    for (std::size_t i = made_.size(); i-- > 0;) {
        const auto disposable =
            made_[i].registration->isOwned ? made_[i].instance.As<IDisposable>() : nullptr;
        if (disposable) LogFailureOf([&] { disposable->Dispose(); });
    }
    for (const auto& object : std::exchange(instantiated_, {})) {
        if (const auto owner = object.lock()) owner->EndLifetime();
    }
    for (std::size_t i = made_.size(); i-- > 0;) {
        if (Owner* owner = made_[i].registration->isOwned ? OwnerOf(made_[i].instance) : nullptr) {
            owner->EndLifetime();
        }
    }
    // Until here a service being disposed can still resolve others; afterwards Get throws for this
    // scope. The services are then destroyed one by one from the youngest, because a service may
    // refer to older ones until its end.
    EndLifetime();
    while (!made_.empty()) made_.pop_back();
}

Instance Container::Resolve(TypeId id) {
    Instance instance = TryResolve(id);
    if (!instance) throw NotFoundError("{} is not registered", id.Name());
    return instance;
}

Instance Container::TryResolve(TypeId id) {
    if (id == TypeId::Of<Container>()) return {&TypeOf<Container>(), shared_from_this()};
    for (Container* scope = this; scope; scope = scope->parent_.get()) {
        // Searched from the newest, so the last registration wins; a nearer scope wins over its
        // ancestors.
        for (const Registration& registration : scope->registrations_ | std::views::reverse) {
            if (registration.IsBoundTo(id)) return Get(registration, *scope);
        }
    }
    return {};
}

std::vector<Instance> Container::ResolveAll(TypeId id) {
    std::vector<Container*> scopes;
    for (Container* scope = this; scope; scope = scope->parent_.get()) scopes.push_back(scope);
    std::vector<Instance> instances;
    for (Container* scope : scopes | std::views::reverse) {
        for (const Registration& registration : scope->registrations_) {
            if (registration.IsBoundTo(id)) instances.push_back(Get(registration, *scope));
        }
    }
    return instances;
}

std::vector<Instance> Container::ResolveLocal(TypeId id) {
    std::vector<Instance> instances;
    for (const Registration& registration : registrations_) {
        if (registration.IsBoundTo(id)) instances.push_back(Get(registration, *this));
    }
    return instances;
}

Instance Container::Instantiate(const Type& type, const std::vector<Instance>& extras) {
    Instance instance = Construct(type, extras);
    if (Owner* owner = OwnerOf(instance)) {
        std::erase_if(instantiated_, [](const auto& object) { return object.expired(); });
        // The aliasing pointer shares the object's count but points at its Owner part, so the weak
        // entry expires with the object.
        instantiated_.push_back(std::shared_ptr<Owner>(instance.object, owner));
    }
    return instance;
}

SceneObject& Container::InstantiateTemplate(const SceneObject& original, Placement placement) {
    placement.prepare = [this, prepare = std::move(placement.prepare)](SceneObject& copy) {
        // Injection precedes the caller's own prepare, which can thus use the Inject members.
        InjectTree(copy);
        if (prepare) prepare(copy);
    };
    return engine::Instantiate(original, placement);
}

void Container::Inject(Ref object) {
    for (const Field& field : object.type->fields) {
        const Type& type = field.type();
        if (type.kind != TypeKind::Injected) continue;
        // ConstructorArguments keeps references, here to a temporary empty list, so it has to be
        // used within this one expression.
        static_cast<AnyInject*>(field.Of(object).address)
            ->Bind(ConstructorArguments(*this, *object.type, {}).Get(type.target));
    }
}

void Container::Inject(Component& component) {
    Inject(RefToComponent(component));
}

void Container::InjectTree(const SceneObject& root) {
    for (Component* component : root.AllComponents()) Inject(*component);
}

Instance Container::Get(const Registration& registration, Container& registrar) {
    // A singleton registered in a parent is made there, with its dependencies looked up from
    // there, even when a child asks. A scoped or transient one belongs to the asking scope, so two
    // children each get their own scoped instance.
    Container& keeper = registration.lifespan == Lifespan::Singleton ? registrar : *this;
    if (!keeper.GetLifetime().IsAlive()) {
        throw InvalidOperationError("{} was asked of a disposed scope", registration.type->Name());
    }
    if (registration.lifespan != Lifespan::Transient) {
        const auto found = std::ranges::find(keeper.made_, &registration, &Made::registration);
        if (found != keeper.made_.end()) return found->instance;
    }
    return keeper.Make(registration);
}

Instance Container::Make(const Registration& registration) {
    // If A needs B and B needs A, the second request for A finds it in beingMade_ and reports A ->
    // B -> A.
    if (std::ranges::count(beingMade_, &registration) > 0) {
        std::string chain;
        for (const Registration* link : beingMade_) chain += fmt::format("{} -> ", link->type->Name());
        throw InvalidOperationError("Circular dependency: {}{}", chain, registration.type->Name());
    }
    beingMade_.push_back(&registration);
    Instance instance;
    try {
        if (registration.factory) {
            instance = registration.factory(*this);
        } else {
            const auto extras =
                registration.arguments ? registration.arguments(*this) : std::vector<Instance>();
            instance = Construct(*registration.type, extras);
        }
    } catch (...) {
        // Left in the list, a failed registration would look circular on the next attempt.
        beingMade_.pop_back();
        throw;
    }
    beingMade_.pop_back();
    // Transients are recorded too, though Get never reuses them, so they live until the scope is
    // disposed.
    made_.push_back({&registration, instance});
    return instance;
}

Instance Container::Construct(const Type& type, const std::vector<Instance>& extras) {
    if (!type.construct && !type.create) {
        throw InvalidOperationError("{} is abstract, not described, or has no constructor to inject",
                                    type.Name());
    }
    ConstructorArguments arguments(*this, type, extras);
    const Instance instance{&type, type.construct ? type.construct(arguments) : type.create()};
    // Inject members are filled after construction, so the constructor itself cannot use them.
    Inject(instance.GetRef());
    return instance;
}

template <class T>
std::vector<T*> Container::EntryPoints() {
    std::vector<Instance> instances = ResolveLocal(TypeId::Of<T>());
    // The nearest ancestor that binds a scoped one ends the search, and Get makes this scope an
    // instance of its own.
    for (Container* scope = parent_.get(); scope && instances.empty(); scope = scope->parent_.get()) {
        for (const Registration& registration : scope->registrations_) {
            if (registration.lifespan == Lifespan::Scoped && registration.IsBoundTo(TypeId::Of<T>())) {
                instances.push_back(Get(registration, *scope));
            }
        }
    }
    return Parts<T>(instances);
}

Task<> Container::RunEntryPoints() {
    // The four lists are made before the first wait, so a failure in them still reaches Build. A
    // transient bound to two of these kinds gets a separate instance for each.
    const auto start = CallEach(this, EntryPoints<IStartEntryPoint>(), &IStartEntryPoint::Start);
    const auto fixedTick =
        CallEach(this, EntryPoints<IFixedTickEntryPoint>(), &IFixedTickEntryPoint::FixedTick);
    const auto tick = CallEach(this, EntryPoints<ITickEntryPoint>(), &ITickEntryPoint::Tick);
    const auto lateTick = CallEach(this, EntryPoints<ILateTickEntryPoint>(), &ILateTickEntryPoint::LateTick);
    co_await EndOf(Phase::Start);
    OnPhase(Phase::FixedUpdate, fixedTick);
    OnPhase(Phase::Update, tick);
    OnPhase(Phase::LateUpdate, lateTick);
    start();
}

Instance InstanceOfComponent(Component& component) {
    const Ref whole = RefToComponent(component);
    // Points at the whole component while sharing the component's own count.
    return {whole.type, std::shared_ptr<void>(component.shared_from_this(), whole.address)};
}

}  // namespace engine
