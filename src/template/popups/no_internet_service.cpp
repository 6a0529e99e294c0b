/*
 * Polls the device's reachability and opens the connect-error popup after enough failures in a
 * row. The screen subscription decides whether checks count at the moment, the watch loop does the
 * counting, and the popup's success callback undoes the pause.
 */
#include "template/popups/no_internet_service.h"

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "framework/screens/screen_manager.h"
#include "template/features/game_features_setting.h"
#include "template/popups/connect_error_popup.h"
#include "template/session/game_session_data_controller.h"

namespace veyra {

VeyraNoInternetService::VeyraNoInternetService(const GameFeaturesSetting& features,
                                               kivo::IScreenManager& screenManager,
                                               VeyraGameSessionDataController& session)
    : config_(features.noInternetConfig), screenManager_(screenManager), session_(session) {}

void VeyraNoInternetService::Initialize() {
    // Not the show signal: a screen that a closing popup uncovers fires none.
    screenManager_.CurrentActiveScreen().Subscribe({this, &VeyraNoInternetService::OnCurrentScreen});
    Watch();
}

void VeyraNoInternetService::OnCurrentScreen(const kivo::ScreenPresenterPtr& screen) {
    // With no screen, the verdict on the last one stands.
    if (!screen) return;
    const std::string name = screen->ClassName();
    // Unless the config lists its own screens, every screen but the connect-error popup counts,
    // which keeps a second popup from opening over the first.
    isScreenValid_ = config_.isCustomScreenTrigger ? std::ranges::count(config_.screenTriggerIds, name) > 0
                                                   : name != engine::NameOf<VeyraConnectErrorPresenter>();
}

engine::Task<> VeyraNoInternetService::Watch() {
    for (int failures = 0;;) {
        if (IsAbleToCheck()) {
            failures = engine::System<engine::Device>().settings.isReachable ? 0 : failures + 1;
            // With a limit of 3, offline checks count 1, 2, 3, then the popup opens and the count
            // restarts. The test for more than 0 matters if the limit is 0: without it an online
            // check would open the popup. Rounds that may not check leave the count as it is.
            if (failures > 0 && failures >= config_.ContinuesFailToShow) {
                failures = 0;
                OnConnectionLost();
            }
        }
        // Unscaled, so the loop keeps going while the time scale is 0.
        co_await engine::Delay(config_.CheckInterval, engine::TimeBase::Unscaled);
    }
}

bool VeyraNoInternetService::IsAbleToCheck() const {
    return isScreenValid_ && session_.OpenTime() >= config_.SessionToShow &&
           config_.DelayToCheck < engine::Time().Seconds(engine::TimeBase::Real);
}

void VeyraNoInternetService::OnConnectionLost() {
    // Saves the scale only once: a second loss during the pause would otherwise store 0 and the
    // game would stay frozen.
    if (config_.PauseGameByTimeScale && !timeScaleToRestore_)
        timeScaleToRestore_ = std::exchange(engine::Time().scale, 0);
    screenManager_.OpenScreen<VeyraConnectErrorPresenter>(std::make_shared<VeyraConnectErrorModel>(
        VeyraConnectErrorModel{{this, &VeyraNoInternetService::OnReconnected}}));
}

void VeyraNoInternetService::OnReconnected() {
    // Tests whether a value is stored, not whether it is nonzero, and clears it, so an unpaused
    // game keeps its scale.
    if (const auto scale = std::exchange(timeScaleToRestore_, std::nullopt)) engine::Time().scale = *scale;
}

}  // namespace veyra
