#pragma once

#include "engine/container/inject.h"
#include "engine/scene/scene_object.h"

namespace kivo {

class IHandleUserDataServices;
class SignalBus;

/// Turns the device's pause and quit into signals, and saves every record on both.
class MinimizeAppService final : public engine::Component {
private:
    void OnCreate() override;
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();
    template <class Signal>
    void FireThenSave(const Signal& signal);

    engine::Inject<SignalBus> signalBus_;
    engine::Inject<IHandleUserDataServices> handleUserDataServices_;
    engine::DateTime timeBeforeAppPause_;

    DESCRIBE(MinimizeAppService, (Component), signalBus_, handleUserDataServices_)
};

}  // namespace kivo
