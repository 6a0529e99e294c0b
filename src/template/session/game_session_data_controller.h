/*
 * Records when the game was first installed and how often it has been started. The data holds both
 * values, and the controller reads them and raises the count through a reference. Initialize has
 * to be called for the counting to begin.
 */
#pragma once

#include "engine/core/engine.h"
#include "framework/injection/lifecycle.h"
#include "template/user_data/veyra_local_data.h"

namespace kivo {
class SignalBus;
}

namespace veyra {

class VeyraGameSessionDataController;

// A new record takes the moment of its construction as the install date.
struct VeyraGameSessionData final : VeyraLocalData<VeyraGameSessionDataController> {
    /// Local time.
    engine::DateTime FirstInstallDate = engine::Time().Now();
    // Starts at 0, so the first load signal makes it 1.
    int OpenTime = 0;

    DESCRIBE(VeyraGameSessionData, (VeyraLocalData), FirstInstallDate, OpenTime)
};

/// Counts the application's starts.
class VeyraGameSessionDataController final : public IVeyraControllerData,
                                             public kivo::IInitializable,
                                             public engine::Owner {
public:
    VeyraGameSessionDataController(VeyraGameSessionData& data, kivo::SignalBus& signalBus)
        : data_(data), signalBus_(signalBus) {}

    void Initialize() override;

    engine::DateTime FirstInstallDate() const { return data_.FirstInstallDate; }
    /// 1 in the first run, once the records have loaded.
    int OpenTime() const { return data_.OpenTime; }

private:
    // Held by reference: the data must outlive the controller.
    VeyraGameSessionData& data_;
    kivo::SignalBus& signalBus_;

    DESCRIBE(VeyraGameSessionDataController, (IVeyraControllerData, kivo::IInitializable))
};

}  // namespace veyra
