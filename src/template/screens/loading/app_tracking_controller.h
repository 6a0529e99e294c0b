#pragma once

#include "engine/ui/button.h"
#include "framework/injection/scene_scope.h"

namespace kivo {
class AppTrackingServices;
}

namespace veyra {

/// The scope of the gate scene.
class AttSceneScope final : public kivo::SceneScope {
    DESCRIBE(AttSceneScope, (SceneScope))
};

/// A gate in front of the loading scene: it holds the player until tracking consent is settled.
class AppTrackingController : public engine::Component {
public:
    engine::Handle<engine::SceneObject> attView;
    /// Optional: shown while the request runs.
    engine::Handle<engine::SceneObject> goLoadingScreen;
    engine::Handle<engine::Button> btnRequestTracking;

    /// Goes to the engine directly, so no scene signals are fired.
    static void LoadLoadingScene();

protected:
    virtual bool IsTrackingComplete();

private:
    void OnCreate() override;
    void CheckRequestTracking();
    engine::Task<> OnClickRequestTracking();
    void SetActiveLoadingScreen(bool isActive);
    /// Found on first use, in the scope of the scene.
    kivo::AppTrackingServices& AppTrackingServices();

    kivo::AppTrackingServices* appTrackingServices_ = nullptr;

    DESCRIBE(AppTrackingController, (Component), attView, goLoadingScreen, btnRequestTracking)
};

}  // namespace veyra
