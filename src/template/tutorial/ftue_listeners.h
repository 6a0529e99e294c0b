#pragma once

#include <string>

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class SignalBus;
struct ScreenShowSignal;
}  // namespace kivo

namespace veyra {

class VeyraFTUEBlueprintDataHandler;

/// Turns something that happens in the game into triggers.
class FTUEBaseListen : public kivo::IInitializable, public engine::Owner {
public:
    void Initialize() final { InitInternal(); }

protected:
    FTUEBaseListen(kivo::SignalBus& signalBus, VeyraFTUEBlueprintDataHandler& steps)
        : signalBus_(signalBus), steps_(steps) {}

    virtual void InitInternal() = 0;
    void FireFtueTriggerSignal(const std::string& stepId);

    kivo::SignalBus& signalBus_;
    VeyraFTUEBlueprintDataHandler& steps_;

    DESCRIBE(FTUEBaseListen, (kivo::IInitializable))
};

/// Triggers the steps that name a screen when it is shown.
class FTUEListenScreenShow final : public FTUEBaseListen {
public:
    FTUEListenScreenShow(kivo::SignalBus& signalBus, VeyraFTUEBlueprintDataHandler& steps)
        : FTUEBaseListen(signalBus, steps) {}

private:
    void InitInternal() override;
    void OnScreenShow(const kivo::ScreenShowSignal& signal);

    DESCRIBE(FTUEListenScreenShow, (FTUEBaseListen))
};

}  // namespace veyra
