#pragma once

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class SignalBus;
}

namespace veyra {

/// Switches the interface's input off from the call of a full-screen ad to its end. The lock is not counted
/// and has no time-out, and any ad that fails to load lifts it.
class LockInputService final : public kivo::IInitializable, public engine::Owner {
public:
    explicit LockInputService(kivo::SignalBus& signalBus) : signalBus_(signalBus) {}

    void Initialize() override;
    /// Despite the name, true lets input through.
    void SetLockInput(bool value);

private:
    kivo::SignalBus& signalBus_;

    DESCRIBE(LockInputService, (kivo::IInitializable))
};

}  // namespace veyra
