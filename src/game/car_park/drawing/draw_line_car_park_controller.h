#pragma once

#include <memory>
#include <optional>

#include "framework/screens/mvc_view.h"
#include "framework/signals/subscription_bag.h"
#include "game/app/game_signals.h"

namespace veyra {
class IVibrationService;
}

namespace drivlo {

class CarParkController;
class LineManager;
class VeyraCarParkLevelDataController;

struct DrawLineCarParkModel : kivo::mvc::IModel {
    /// From a press on a car to the release.
    struct Gesture {
        int indexCar = 0;
        /// It carries on a path that was drawn before.
        bool isAsync = false;
        /// The path still grows: it has neither reached its spot nor left the map.
        bool canMove = true;
        bool canParking = false;
    };

    /// Holds the paths.
    engine::Handle<LineManager> lineManager;
    kivo::SignalBus* signalBus = nullptr;
    CarParkController* carParkController = nullptr;
    VeyraCarParkLevelDataController* veyraCarParkLevelDataController = nullptr;
    veyra::IVibrationService* vibrationService = nullptr;

    /// How near a press must be to pick a car, and a path to snap to its spot.
    float radius = 1.5f;
    /// Between the points of a path.
    float minimumDistance = 0.15f;

    std::vector<DrawLineCarParkSignal::StartAndEnd> listStartAndEndPositions;
    engine::Handle<RuntimeCircleClipper> runtimeCircleClipper;
    std::optional<Gesture> gesture;
};

/// The rules of drawing. A press on a car's start begins its path afresh, and one on a car that stands
/// elsewhere carries its path on. Points are in world space; the zero vector means off the map.
class DrawLineCarParkController final : public kivo::mvc::IController<DrawLineCarParkModel>,
                                        public engine::Owner {
public:
    void SetModel(std::shared_ptr<DrawLineCarParkModel> model) override { model_ = std::move(model); }
    void Init();
    void Dispose() { subscriptions_.Clear(); }

    void OnMouseDownAction(engine::Vec3 point);
    void OnMouseHoveAction(engine::Vec3 point);
    void OnMouseUpAction();

private:
    using Gesture = DrawLineCarParkModel::Gesture;

    void GetDrawLineCarPark(const DrawLineCarParkSignal& signal);
    void ClearLine();

    std::optional<int> FindStartAt(engine::Vec3 point) const;
    std::optional<int> FindStandingCarAt(engine::Vec3 point) const;
    bool IsNear(const engine::Transform& place, engine::Vec3 point) const;

    void StartPath(int indexCar);
    void ContinuePath(int indexCar, engine::Vec3 point);
    void Extend(engine::Vec3 point);
    engine::Task<> SetOff(engine::Lifetime, bool returnsFirst);

    std::shared_ptr<DrawLineCarParkModel> model_;
    kivo::SubscriptionBag subscriptions_;
    /// A new gesture, or the map's end, calls off a start that is still waiting for the cars to return.
    engine::LifetimeSource settingOff_;
};

}  // namespace drivlo
