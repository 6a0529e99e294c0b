#pragma once

#include "engine/container/entry_points.h"
#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IAudioService;
class SignalBus;
}  // namespace kivo

namespace veyra {

/// Pauses all audio while a full-screen ad is up. The template registers it but does not start it.
class VeyraHandleSoundWhenOpenAdsServices final : public kivo::IInitializable, public engine::IDisposable {
public:
    VeyraHandleSoundWhenOpenAdsServices(kivo::SignalBus& signalBus, kivo::IAudioService& audioService)
        : signalBus_(signalBus), audioService_(audioService) {}

    void Initialize() override;
    void Dispose() override { listening_.End(); }
    void PauseSound();
    void ResumeSound();

private:
    kivo::SignalBus& signalBus_;
    kivo::IAudioService& audioService_;
    engine::LifetimeSource listening_;

    DESCRIBE(VeyraHandleSoundWhenOpenAdsServices, (kivo::IInitializable, engine::IDisposable))
};

}  // namespace veyra
