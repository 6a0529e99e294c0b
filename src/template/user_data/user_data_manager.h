#pragma once

#include "engine/core/describe.h"
#include "engine/core/task.h"

namespace kivo {
class IDependencyContainer;
class IHandleUserDataServices;
class SignalBus;
}  // namespace kivo

namespace veyra {

/// Brings the player's records to life at start-up. Services are given their records before anything is
/// loaded, so the stored values are copied into those very objects, which are the ones saved from then on.
class UserDataManager final : public engine::Owner {
public:
    UserDataManager(kivo::IDependencyContainer& container, kivo::SignalBus& signalBus,
                    kivo::IHandleUserDataServices& handleUserDataService);

    /// Binds every registered record, in the next frame, and fires `UserDataLoadedSignal`.
    engine::Task<> LoadUserData();

private:
    kivo::IDependencyContainer& container_;
    kivo::SignalBus& signalBus_;
    kivo::IHandleUserDataServices& handleUserDataService_;

    DESCRIBE(UserDataManager, ())
};

}  // namespace veyra
