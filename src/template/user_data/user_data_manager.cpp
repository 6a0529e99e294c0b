/*
 * Loads the stored records of the registered types, creates the controller of each record that has
 * one, copies the values into the object the container holds and fires one signal when all are
 * done.
 */
#include "template/user_data/user_data_manager.h"

#include "framework/injection/dependency_container.h"
#include "framework/injection/reflection.h"
#include "framework/signals/signal_bus.h"
#include "framework/user_data/handle_user_data_services.h"
#include "template/user_data/veyra_local_data.h"

namespace veyra {

UserDataManager::UserDataManager(kivo::IDependencyContainer& container, kivo::SignalBus& signalBus,
                                 kivo::IHandleUserDataServices& handleUserDataService)
    : container_(container), signalBus_(signalBus), handleUserDataService_(handleUserDataService) {}

engine::Task<> UserDataManager::LoadUserData() {
    co_await engine::NextFrame();
    const auto records = co_await handleUserDataService_.Load(kivo::GetAllDerivedTypes<kivo::ILocalData>());
    for (const engine::Instance& loaded : records) {
        // A controller has to exist by the time the signal is fired, or it could not have subscribed.
        if (const auto controlled = loaded.As<IVeyraLocalData>())
            container_.Resolve(controlled->ControllerType());

        const engine::Instance live = container_.Resolve(loaded.type->id);
        // The service may have returned the container's own object, which needs no copy; a
        // separate one only carries the values. Rebind then gives the service the live object.
        if (live.object != loaded.object) kivo::CopyTo(loaded.GetRef(), live.GetRef());
        handleUserDataService_.Rebind(live);
    }
    signalBus_.Fire<kivo::UserDataLoadedSignal>();
}

}  // namespace veyra
