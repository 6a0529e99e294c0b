/*
 * Declares the service that decides, on each screen-show signal, whether to open the rate-game
 * popup. `Initialize` subscribes, `OnScreenShow` acts, and `MayShowOver` holds the conditions
 * without changing any state.
 */
#pragma once

#include "engine/core/describe.h"
#include "engine/core/lifetime.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IScreenManager;
class IScreenPresenter;
class SignalBus;
struct ScreenShowSignal;
}  // namespace kivo

namespace veyra {

class VeyraGameSessionDataController;
class VeyraStoreRatingHandler;
struct GameFeaturesSetting;
struct RateUsConfig;

/// Opens the rate-game popup once a session, until the player has rated. The template does not register it.
class VeyraRateUsService final : public kivo::IInitializable, public engine::Owner {
public:
    VeyraRateUsService(kivo::SignalBus& signalBus, const GameFeaturesSetting& features,
                       VeyraGameSessionDataController& session, kivo::IScreenManager& screenManager,
                       VeyraStoreRatingHandler& storeRating);

    void Initialize() override;

private:
    void OnScreenShow(const kivo::ScreenShowSignal& signal);
    bool MayShowOver(const kivo::IScreenPresenter& screen) const;

    kivo::SignalBus& signalBus_;
    // Refers into the settings given to the constructor, so those must outlive the service.
    const RateUsConfig& config_;
    VeyraGameSessionDataController& session_;
    kivo::IScreenManager& screenManager_;
    VeyraStoreRatingHandler& storeRating_;
    // Kept in memory only, so a new service starts from false; the lasting mark is the one behind
    // `IsRated`.
    bool isShownInCurrentSession_ = false;

    DESCRIBE(VeyraRateUsService, (kivo::IInitializable))
};

}  // namespace veyra
