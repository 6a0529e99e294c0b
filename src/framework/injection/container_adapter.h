#pragma once

#include <vector>

#include "engine/container/container.h"
#include "engine/container/entry_points.h"
#include "framework/injection/lifecycle.h"

namespace kivo {

/// Turns a scope's entry points into the lifecycle calls of that scope's own services, all of which it makes
/// when it is built. A service that throws is logged and the next is still called.
class ContainerAdapter final : public engine::IStartEntryPoint,
                               public engine::ITickEntryPoint,
                               public engine::ILateTickEntryPoint,
                               public engine::IFixedTickEntryPoint,
                               public engine::IDisposable {
public:
    explicit ContainerAdapter(engine::Container& container);

    void Start() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    void Dispose() override;

private:
    std::vector<IInitializable*> initializables_;
    std::vector<ITickable*> tickables_;
    std::vector<ILateTickable*> lateTickables_;
    std::vector<IFixedTickable*> fixedTickables_;
    std::vector<ILateDisposable*> lateDisposables_;

    DESCRIBE(ContainerAdapter,
             (IStartEntryPoint, ITickEntryPoint, ILateTickEntryPoint, IFixedTickEntryPoint, IDisposable))
};

}  // namespace kivo
