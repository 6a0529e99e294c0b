/*
 * Describes the car's time in play as one base state and three final ones built on it. The base
 * owns contact handling and the height check; a subclass that overrides one of its steps also
 * calls the base version, so the shared rules go on applying. Collaborators come in as references
 * through the constructors and must outlive the states.
 */
#pragma once

#include "engine/core/task.h"
#include "engine/physics/contact_listener.h"
#include "framework/injection/lifecycle.h"
#include "framework/signals/subscription_bag.h"
#include "game/classic/states/car_state.h"

namespace kivo {
class IAudioService;
class IScreenManager;
}  // namespace kivo

namespace veyra {
class VeyraFeatureConfig;
class VeyraSoundServices;
}  // namespace veyra

namespace drivlo {

class HandleDrivloServices;
class MapController;
struct CacheLocalData;
struct FinishDrawLineSignal;

/// The car is in play: it takes what it touches, and is lost on an obstacle or below the map.
class CarDeadlyState : public ICarState, public kivo::ITickable {
public:
    CarDeadlyState(MapController& mapController, veyra::VeyraSoundServices& soundServices)
        : mapController_(mapController), soundServices_(soundServices) {}

    void Enter() override;
    // Must follow each Enter, or the handlers stay on the car; it copes with a car that is gone.
    void Exit() override;
    void Tick() override;

protected:
    // Called again and again while contact lasts, so an override must stand repetition.
    virtual void HandleCollisionStay(const engine::Collision& collision);
    virtual void HandleTriggerEnter(engine::Collider& other);

private:
    MapController& mapController_;
    veyra::VeyraSoundServices& soundServices_;

    DESCRIBE(CarDeadlyState, (ICarState, kivo::ITickable))
};

/// Until it touches ground.
class CarFallingState final : public CarDeadlyState {
public:
    using CarDeadlyState::CarDeadlyState;

private:
    void HandleCollisionStay(const engine::Collision& collision) override;

    DESCRIBE(CarFallingState, (CarDeadlyState))
};

/// Drives to the right, up to a drawing zone. It stands still unless the play screen is in front.
class CarRunningState final : public CarDeadlyState, public kivo::IFixedTickable {
public:
    CarRunningState(MapController& mapController, kivo::IScreenManager& screenManager,
                    veyra::VeyraSoundServices& soundServices, CacheLocalData& cacheLocalData,
                    veyra::VeyraFeatureConfig& featureConfig, kivo::IAudioService& audioService);

    void Enter() override;
    void Exit() override;
    void Tick() override;
    void FixedTick() override;

private:
    void HandleCollisionStay(const engine::Collision& collision) override;
    // Reacts to staying, not entering, so a car already inside a zone when the state begins still
    // goes on to drawing.
    void HandleTriggerStay(engine::Collider& other);
    // The first lifetime ends on a crash or is replaced on the next landing, the second belongs to
    // the car; the end of either cancels the praise.
    engine::Task<> PraiseLanding(engine::Lifetime unhurt, engine::Lifetime car);
    bool IsPlayScreenActive() const;

    kivo::IScreenManager& screenManager_;
    CacheLocalData& cacheLocalData_;
    veyra::VeyraFeatureConfig& featureConfig_;
    kivo::IAudioService& audioService_;
    // Not ended by Exit, so praise still appears if the car reaches a drawing zone within the
    // delay.
    engine::LifetimeSource pendingCombo_;

    DESCRIBE(CarRunningState, (CarDeadlyState, kivo::IFixedTickable))
};

/// Stands while the player draws, and flies along the stroke.
class CarDrawingState final : public CarDeadlyState, public kivo::IFixedTickable {
public:
    CarDrawingState(kivo::SignalBus& signalBus, HandleDrivloServices& handleDrivloServices,
                    MapController& mapController, veyra::VeyraSoundServices& soundServices,
                    CacheLocalData& cacheLocalData);

    void Enter() override;
    void Exit() override;
    void FixedTick() override;

private:
    void OnFinishDrawLine(const FinishDrawLineSignal& signal);

    kivo::SignalBus& signalBus_;
    HandleDrivloServices& handleDrivloServices_;
    CacheLocalData& cacheLocalData_;
    // Filled in Enter and cleared in Exit, so finished strokes reach the state only while it is
    // current.
    kivo::SubscriptionBag subscriptions_;

    DESCRIBE(CarDrawingState, (CarDeadlyState, kivo::IFixedTickable))
};

}  // namespace drivlo
