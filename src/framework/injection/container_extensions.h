#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/container/container_builder.h"
#include "engine/core/errors.h"
#include "framework/injection/reflection.h"

// The installers' vocabulary.

namespace kivo {

inline engine::Registration& AsInterfacesAndSelf(engine::Registration& registration) {
    return registration.AsImplementedInterfaces().AsSelf();
}

/// Makes the service as soon as the container is built, even if nothing asks for it.
inline void AutoResolve(engine::ContainerBuilder& builder, engine::TypeId type) {
    builder.RegisterBuildCallback([type](engine::Container& container) { container.Resolve(type); });
}

template <class T>
void AutoResolve(engine::ContainerBuilder& builder) {
    AutoResolve(builder, engine::TypeId::Of<T>());
}

/// A fresh copy of the resource at `path`, which has to exist.
template <class T>
std::shared_ptr<T> RequireResource(const std::string& path) {
    auto resource = engine::Assets().LoadResource<T>(path);
    if (!resource) throw engine::NotFoundError("{} not found", path);
    return resource;
}

/// The resource is read when the service is first asked for.
template <class T>
engine::Registration& RegisterResource(engine::ContainerBuilder& builder, std::string path,
                                       engine::Lifespan lifespan = engine::Lifespan::Singleton) {
    return builder.RegisterFactory<T>([path](engine::Container&) { return RequireResource<T>(path); },
                                      lifespan);
}

template <class T>
engine::Registration& RegisterComponentInNewTemplateResource(
    engine::ContainerBuilder& builder, std::string path, engine::Handle<engine::Transform> parent = nullptr,
    engine::Lifespan lifespan = engine::Lifespan::Singleton) {
    engine::Registration& registration = builder.RegisterComponentInNewTemplate<T>(
        [path] { return RequireResource<engine::ObjectTemplate>(path); }, parent);
    registration.lifespan = lifespan;
    return registration;
}

/// Registers, as T, the first discovered class that derives from T, or T itself when there is none: a game
/// replaces a service just by listing a subclass among its types.
template <class T>
engine::Registration& RegisterFromDerivedType(engine::ContainerBuilder& builder,
                                              engine::Lifespan lifespan = engine::Lifespan::Singleton) {
    return builder.Register(GetReplacementType(engine::TypeOf<T>()), lifespan).template As<T>();
}

/// One new object of every discovered class that implements T, for `WithArguments`: a machine's states.
template <class T>
std::vector<engine::Instance> InstantiateAllDerived(engine::Container& container) {
    std::vector<engine::Instance> instances;
    for (const engine::Type* type : GetAllDerivedTypes<T>())
        instances.push_back(container.Instantiate(*type));
    return instances;
}

}  // namespace kivo
