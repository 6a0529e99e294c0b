#pragma once

#include "engine/container/inject.h"
#include "engine/scene/scene_object.h"
#include "game/classic/drawing/draw_line_handler.h"

namespace kivo {
class IAudioService;
class IScreenManager;
class SignalBus;
}  // namespace kivo

namespace veyra {
class VeyraLevelDataController;
}

namespace drivlo {

class LineManager;
struct DrawControllerSignal;

/// The draw panel. DrawControllerSignal shows and hides it, and it fires FinishDrawLineSignal for each
/// stroke.
class DrawLineController final : public engine::Component {
public:
    engine::Handle<DrawLineHandler> drawLineHandler;
    /// The hint, shown on the first level.
    engine::Handle<engine::SceneObject> tutorial;

    /// Active while the panel shows.
    engine::SceneObject& Controller() const { return Object(); }

    /// Call once, after injection: the panel starts hidden, so it does not wake by itself.
    void OnInit();

private:
    void OnDisable() override;
    void OnControllerHandle(const DrawControllerSignal& signal);
    void OnPointerDownAction();
    void OnDragAction(const engine::PointerEvent& event);
    void OnPointerUpAction();
    bool IsHitOnDrawBound(engine::Vec2 screen) const;

    engine::Inject<kivo::IScreenManager> screenManager_;
    engine::Inject<veyra::VeyraLevelDataController> levelDataController_;
    engine::Inject<LineManager> lineManager_;
    engine::Inject<kivo::SignalBus> signalBus_;
    engine::Inject<kivo::IAudioService> audioService_;

    bool isStroking_ = false;

    DESCRIBE(DrawLineController, (engine::Component), drawLineHandler, tutorial, screenManager_,
             levelDataController_, lineManager_, signalBus_, audioService_)
};

}  // namespace drivlo
