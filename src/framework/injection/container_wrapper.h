/*
 * Hands out a scope's container through a weak pointer, so keeping the wrapper does not keep the
 * container alive.
 */
#pragma once

#include <memory>

#include "engine/container/container.h"
#include "framework/injection/dependency_container.h"

namespace kivo {

/// Each scope's own IDependencyContainer. One that is kept beyond its scope throws.
class ContainerWrapper final : public IDependencyContainer {
public:
    explicit ContainerWrapper(const std::shared_ptr<engine::Container>& container) : container_(container) {}

    // These overrides hide the base class's templates of the same names, so a call such as
    // Resolve<T>() has to go through an IDependencyContainer reference.
    engine::Instance TryResolve(engine::TypeId type) override;
    engine::Instance Resolve(engine::TypeId type) override;
    // The default for extras belongs to the interface's declaration; a call on this class itself
    // has to pass them.
    engine::Instance Instantiate(const engine::Type& type,
                                 const std::vector<engine::Instance>& extras) override;
    void Inject(engine::Ref object) override;
    engine::SceneObject& InstantiateTemplate(const engine::SceneObject& original,
                                             const engine::Placement& placement) override;

private:
    std::shared_ptr<engine::Container> Lock() const;

    std::weak_ptr<engine::Container> container_;

    DESCRIBE(ContainerWrapper, (IDependencyContainer))
};

}  // namespace kivo
