#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/injection/lifecycle.h"

namespace kivo {
class IGameAssets;
class SignalBus;
}  // namespace kivo

namespace drivlo {

class TransitionScene;

inline constexpr const char* kMainScene = "1.MainScene";
inline constexpr const char* kCarParkScene = "2.CarParkScene";
inline constexpr const char* kParkingOrderScene = "3.ParkingOrder";

/// Changes the scene behind a curtain.
class ChangeSceneServices final : public kivo::IInitializable, public engine::Owner {
public:
    ChangeSceneServices(kivo::IGameAssets& gameAssets, std::shared_ptr<kivo::SignalBus> signalBus)
        : gameAssets_(gameAssets), signalBus_(std::move(signalBus)) {}

    /// Readies the curtain, and has a level jump of the capture panel load the main scene afresh.
    void Initialize() override;

    /// Outlives this service, which goes with the old scene. Does nothing while another change is under way,
    /// and fails before anything happens if the scene cannot be read.
    engine::Task<> OpenScene(std::string nameScene);

private:
    using Curtain = engine::Task<engine::Handle<TransitionScene>>;

    Curtain CreateTransition();
    static engine::Task<> Change(engine::Lifetime, std::string nameScene, Curtain curtain,
                                 kivo::IGameAssets* gameAssets, std::shared_ptr<kivo::SignalBus> signalBus);

    kivo::IGameAssets& gameAssets_;
    std::shared_ptr<kivo::SignalBus> signalBus_;
    Curtain transitionScene_;

    DESCRIBE(ChangeSceneServices, (kivo::IInitializable))
};

}  // namespace drivlo
