#pragma once

#include "engine/container/inject.h"
#include "engine/render/camera.h"
#include "game/car_park/drawing/draw_line_car_park_controller.h"

namespace drivlo {

/// Hands the pointer to the rules of drawing, except for a press that belongs to the interface.
class DrawLineCarParkView final
    : public kivo::mvc::BaseView<DrawLineCarParkModel, DrawLineCarParkController> {
public:
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<LineManager> lineManager;

    /// Whether a press at that screen point would get to the map.
    static bool IsUncovered(engine::Vec2 screen);

private:
    void Init() override;
    void Update() override;
    void OnDestroy() override { Controller->Dispose(); }
    engine::Vec3 GetMouseWorldPosition(engine::Vec2 screen) const;

    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<CarParkController> carParkController_;
    engine::Inject<VeyraCarParkLevelDataController> levels_;
    engine::Inject<veyra::IVibrationService> vibrationService_;

    DESCRIBE(DrawLineCarParkView, (BaseView), mainCamera, lineManager, signalBus_, carParkController_,
             levels_, vibrationService_)
};

}  // namespace drivlo
