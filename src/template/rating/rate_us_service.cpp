/*
 * Waits for screen-show signals and opens the rate-game popup over the first screen that passes
 * the checks. The checks run again on each signal, so a refused screen only puts the popup off
 * until a later one. Nothing happens before `Initialize` has subscribed.
 */
#include "template/rating/rate_us_service.h"

#include "engine/core/engine.h"
#include "framework/screens/screen_manager.h"
#include "template/features/game_features_setting.h"
#include "template/rating/rate_game_popup.h"
#include "template/rating/store_rating.h"
#include "template/session/game_session_data_controller.h"

namespace veyra {

VeyraRateUsService::VeyraRateUsService(kivo::SignalBus& signalBus, const GameFeaturesSetting& features,
                                       VeyraGameSessionDataController& session,
                                       kivo::IScreenManager& screenManager,
                                       VeyraStoreRatingHandler& storeRating)
    : signalBus_(signalBus),
      config_(features.rateUsConfig),
      session_(session),
      screenManager_(screenManager),
      storeRating_(storeRating) {}

void VeyraRateUsService::Initialize() {
    signalBus_.Subscribe<kivo::ScreenShowSignal>({this, &VeyraRateUsService::OnScreenShow});
}

void VeyraRateUsService::OnScreenShow(const kivo::ScreenShowSignal& signal) {
    if (!MayShowOver(*signal.ScreenPresenter)) return;
    // First, because the popup's own show signal comes here too.
    isShownInCurrentSession_ = true;
    screenManager_.OpenScreen<VeyraRateGamePopupPresenter>();
}

bool VeyraRateUsService::MayShowOver(const kivo::IScreenPresenter& screen) const {
    if (isShownInCurrentSession_ || !config_.isUsingCommonLogic || storeRating_.IsRated()) return false;
    // No timer is started: with a delay of 60, a screen shown at second 45 is refused, and only
    // another show signal at second 60 or later can pass.
    if (engine::Time().Seconds(engine::TimeBase::Real) < config_.DelayInSecondsTillShow) return false;
    // The bound is inclusive: with `SessionToShow` at 3, an `OpenTime` of 2 is refused and 3
    // passes.
    if (session_.OpenTime() < config_.SessionToShow) return false;
    // Without the custom trigger any screen will do; with it, an empty id list matches no screen
    // and the popup stays closed.
    return !config_.isCustomScreenTrigger ||
           std::ranges::count(config_.screenTriggerIds, screen.ClassName()) > 0;
}

}  // namespace veyra
