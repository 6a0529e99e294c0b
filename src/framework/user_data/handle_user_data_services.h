#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/type_of.h"
#include "framework/user_data/local_data.h"

namespace kivo {

/// Loads and saves the player's records, and keeps one live instance of each type.
class IHandleUserDataServices {
public:
    virtual ~IHandleUserDataServices() = default;

    /// Makes `record` the live one unless its type has one already. Only `force` writes it.
    virtual engine::Task<> Save(engine::Instance record, bool force) = 0;
    /// The live record of each type, read from the store if there is none yet. A damaged one starts afresh.
    virtual engine::Task<std::vector<engine::Instance>> Load(std::vector<const engine::Type*> types) = 0;
    /// Writes every live record in one batch.
    virtual engine::Task<> SaveAll() = 0;
    /// Makes `record` the live one of its type, in place of any other.
    virtual void Rebind(engine::Instance record) = 0;

    template <std::derived_from<ILocalData> T>
    engine::Task<> Save(std::shared_ptr<T> record, bool force = false) {
        return Save(engine::Instance{&engine::TypeOf<T>(), std::move(record)}, force);
    }
    template <std::derived_from<ILocalData> T>
    engine::Task<std::shared_ptr<T>> Load() {
        return First<T>(engine::WholeRun(), Load({&engine::TypeOf<T>()}));
    }

private:
    template <class T>
    static engine::Task<std::shared_ptr<T>> First(engine::Lifetime,
                                                  engine::Task<std::vector<engine::Instance>> loading) {
        co_return (co_await loading).front().template As<T>();
    }
};

}  // namespace kivo
