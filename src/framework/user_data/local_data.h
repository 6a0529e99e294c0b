#pragma once

#include "engine/core/describe.h"

namespace kivo {

/// A player record: its described members are stored as JSON under "LD-" and its class's name. It is
/// copyable, its constructor sets its defaults, and it is listed among its feature's types.
class ILocalData {
public:
    virtual ~ILocalData() = default;

    /// Once, on a record made fresh because nothing was stored.
    virtual void Init() {}
    /// After every load, fresh or not.
    virtual void OnDataLoaded() {}
};

/// Every record has been loaded into its live instance.
struct UserDataLoadedSignal {};

}  // namespace kivo
