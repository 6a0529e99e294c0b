#pragma once

#include "engine/container/inject.h"
#include "engine/render/particle_system.h"
#include "game/classic/elements/base_element.h"

namespace kivo {
class SignalBus;
}

namespace veyra {
class VeyraSoundServices;
class VeyraVibrationService;
}  // namespace veyra

namespace drivlo {

struct CacheLocalData;

/// A coin that comes back whenever the cars return to their starts.
class CarParkCoin final : public classic::BaseElement {
public:
    static constexpr const char* KeySoundHit = "eat_coin";

    int coinValue = 1;
    /// Not below the coin, which hides.
    engine::Handle<engine::ParticleSystem> vfxOnHit;

private:
    void OnCreate() override;
    void TakeEffect() override;
    void OnSignal();

    engine::Inject<CacheLocalData> cacheLocalData_;
    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<veyra::VeyraSoundServices> soundServices_;
    engine::Inject<veyra::VeyraVibrationService> vibrationService_;

    DESCRIBE(CarParkCoin, (BaseElement), coinValue, vfxOnHit, cacheLocalData_, signalBus_, soundServices_,
             vibrationService_)
};

}  // namespace drivlo
