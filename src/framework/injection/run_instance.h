#pragma once

#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace kivo {

/// Remembers the run's latest T, an Owner, for the few services that can be reached without injection.
template <class T>
class RunInstance {
public:
    static void Set(T& instance) { engine::System<RunInstance>() = {&instance, instance.GetLifetime()}; }

    /// Null before there is one, and once it has died.
    static T* Find() {
        const RunInstance& latest = engine::System<RunInstance>();
        return latest.lifetime.IsAlive() ? latest.instance : nullptr;
    }

    static T& Get() {
        T* instance = Find();
        if (!instance) throw engine::InvalidOperationError("There is no {}", engine::NameOf<T>());
        return *instance;
    }

    T* instance = nullptr;
    engine::Lifetime lifetime;
};

}  // namespace kivo
