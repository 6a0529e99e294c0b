#pragma once

#include <string>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IGameAssets;
class SignalBus;
}  // namespace kivo

namespace veyra {
struct VeyraItemBlueprint;
}

namespace drivlo {

/// Names the cars' assets. If it is initialised, it also preloads them all once the tables have been read.
class HardCodeHelper final : public kivo::IInitializable, public engine::Owner {
public:
    HardCodeHelper(kivo::SignalBus& signalBus, kivo::IGameAssets& gameAssets,
                   const veyra::VeyraItemBlueprint& itemBlueprint)
        : signalBus_(signalBus), gameAssets_(gameAssets), itemBlueprint_(itemBlueprint) {}

    static std::string GetPreviewAssetName(const std::string& id) { return id + "Preview"; }

    void Initialize() override;

private:
    void PreloadCars();

    kivo::SignalBus& signalBus_;
    kivo::IGameAssets& gameAssets_;
    const veyra::VeyraItemBlueprint& itemBlueprint_;

    DESCRIBE(HardCodeHelper, (kivo::IInitializable))
};

}  // namespace drivlo
