#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/type.h"

namespace engine {

class Container;

enum class Lifespan {
    /// A new instance for every request.
    Transient,
    /// One instance, made and kept by the scope that registers it.
    Singleton,
    /// One instance for each scope that asks.
    Scoped,
};

/// How one service is made and what it can be asked for as. With no binding it is bound to its own class.
struct Registration {
    using Factory = std::function<Instance(Container&)>;
    using Arguments = std::function<std::vector<Instance>(Container&)>;

    template <class T>
    Registration& As() {
        return As(TypeId::Of<T>());
    }
    Registration& As(TypeId id);
    Registration& AsSelf() { return As(type->id); }
    Registration& AsImplementedInterfaces();

    /// Supplies constructor arguments ahead of the container's own, when the service is made. A parameter
    /// takes the first that fits it; a list parameter takes all that do.
    Registration& WithArguments(Arguments supply);

    bool IsBoundTo(TypeId id) const;

    const Type* type = nullptr;
    Lifespan lifespan = Lifespan::Singleton;
    std::vector<TypeId> bindings;
    /// Stands in for the constructor.
    Factory factory;
    Arguments arguments;
    /// False for ready instances and components, which the container neither disposes nor ends.
    bool isOwned = true;
};

}  // namespace engine
