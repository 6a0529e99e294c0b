/*
 * Forwards each container operation to the scope's engine container, going through Lock() first so
 * that a call made after the scope has ended throws.
 */
#include "framework/injection/container_wrapper.h"

namespace kivo {

engine::Instance ContainerWrapper::TryResolve(engine::TypeId type) {
    // The shared pointer from Lock() lives until the end of the statement, so the container stays
    // in memory for the whole call.
    return Lock()->TryResolve(type);
}

engine::Instance ContainerWrapper::Resolve(engine::TypeId type) {
    return Lock()->Resolve(type);
}

engine::Instance ContainerWrapper::Instantiate(const engine::Type& type,
                                               const std::vector<engine::Instance>& extras) {
    return Lock()->Instantiate(type, extras);
}

void ContainerWrapper::Inject(engine::Ref object) {
    Lock()->Inject(object);
}

engine::SceneObject& ContainerWrapper::InstantiateTemplate(const engine::SceneObject& original,
                                                           const engine::Placement& placement) {
    return Lock()->InstantiateTemplate(original, placement);
}

std::shared_ptr<engine::Container> ContainerWrapper::Lock() const {
    auto container = container_.lock();
    // Both tests are needed: the weak pointer may have expired, or another owner may still hold a
    // container whose lifetime has ended.
    if (!container || !container->GetLifetime().IsAlive()) {
        throw engine::InvalidOperationError("The scope has been disposed");
    }
    return container;
}

}  // namespace kivo
