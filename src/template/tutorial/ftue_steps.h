#pragma once

#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"
#include "template/tables/ftue_blueprint.h"

namespace kivo {
class SignalBus;
struct RemoteConfigFetchedSucceededSignal;
}  // namespace kivo

namespace veyra {

class VeyraFTUEDataController;
class VeyraInventoryDataController;

/// Steps by id.
using FTUEConfig = engine::OrderedMap<std::string, VeyraFTUERecord>;

/// The steps of the remote value "VeyraFTUE".
class VeyraFTUERemoteConfig final : public FTUEConfig {
public:
    /// Throws, with nothing changed, for a value that cannot be read.
    void LoadData(const kivo::RemoteConfigFetchedSucceededSignal& signal);

    DESCRIBE(VeyraFTUERemoteConfig, ())
};

/// The steps in force: the table's, each replaced whole by a remote one of its id, whichever came first.
class VeyraFTUEBlueprintDataHandler final : public FTUEConfig,
                                            public kivo::IInitializable,
                                            public engine::Owner {
public:
    VeyraFTUEBlueprintDataHandler(VeyraFTUERemoteConfig& remoteConfig, const VeyraFTUEBlueprint& blueprint,
                                  kivo::SignalBus& signalBus, VeyraInventoryDataController& inventory,
                                  VeyraFTUEDataController& data)
        : remoteConfig_(remoteConfig),
          blueprint_(blueprint),
          signalBus_(signalBus),
          inventory_(inventory),
          data_(data) {}

    void Initialize() override;

    /// Null for an unknown id; `at` throws for one.
    const VeyraFTUERecord* GetDataById(const std::string& id) const;
    /// Records the step as finished, and with it its previous steps, back to one that already is.
    void CompleteStep(const std::string& id);
    /// Pays the step's bonus, unless it has been paid before.
    void GiveReward(const std::string& id);

private:
    void LoadBlueprintData();
    void LoadRemoteData(const kivo::RemoteConfigFetchedSucceededSignal& signal);

    VeyraFTUERemoteConfig& remoteConfig_;
    const VeyraFTUEBlueprint& blueprint_;
    kivo::SignalBus& signalBus_;
    VeyraInventoryDataController& inventory_;
    VeyraFTUEDataController& data_;

    DESCRIBE(VeyraFTUEBlueprintDataHandler, (kivo::IInitializable))
};

}  // namespace veyra
