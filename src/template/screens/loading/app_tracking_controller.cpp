/*
 * Decides whether the player passes straight on to the loading scene or must first answer a
 * tracking request. On creation the state is checked: if it is settled the next scene loads at
 * once, otherwise the request view appears and its button runs the request. Both paths end in
 * LoadLoadingScene.
 */
#include "template/screens/loading/app_tracking_controller.h"

#include "engine/assets/asset_database.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "framework/injection/dependency_container.h"
#include "services/ads/consent/app_tracking_services.h"

namespace veyra {

void AppTrackingController::LoadLoadingScene() {
    engine::GetWorld().LoadScene(engine::Assets().Load<engine::ObjectTemplate>("0.LoadingScene"));
}

bool AppTrackingController::IsTrackingComplete() {
    return AppTrackingServices().IsTrackingComplete();
}

void AppTrackingController::OnCreate() {
    SetActiveLoadingScreen(false);
    CheckRequestTracking();
    btnRequestTracking->onClick.Add({this, &AppTrackingController::OnClickRequestTracking});
}

void AppTrackingController::CheckRequestTracking() {
    const bool isSettled = IsTrackingComplete();
    attView->SetActive(!isSettled);
    if (isSettled) LoadLoadingScene();
}

engine::Task<> AppTrackingController::OnClickRequestTracking() {
    // Disabled before the first wait, so a second press cannot start another request while this
    // one runs.
    btnRequestTracking->interactable = false;
    // Checked again, because the state may have been settled between the creation and the press.
    if (!IsTrackingComplete()) {
        SetActiveLoadingScreen(true);
        co_await AppTrackingServices().RequestConsentAndTracking();
        SetActiveLoadingScreen(false);
    }
    // Reached once the request returns, whatever the player chose, since its outcome is not
    // examined.
    LoadLoadingScene();
}

void AppTrackingController::SetActiveLoadingScreen(bool isActive) {
    if (goLoadingScreen) goLoadingScreen->SetActive(isActive);
}

kivo::AppTrackingServices& AppTrackingController::AppTrackingServices() {
    // The container is asked once and the pointer is kept; it is not owned here.
    if (!appTrackingServices_)
        appTrackingServices_ = &kivo::GetCurrentContainer().Resolve<kivo::AppTrackingServices>();
    return *appTrackingServices_;
}

}  // namespace veyra
