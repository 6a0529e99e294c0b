/*
 * Adds the popups' views to the type registry, along with the leaderboard's item view and adapter
 * and four of the presenters. The connect-error, suggest and item-unlock popups are entered by
 * their views alone. The types are template arguments, so their headers are needed here, not by
 * callers.
 */
#include "template/popups/popup_types.h"

#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "template/leaderboard/leaderboard_popup.h"
#include "template/popups/connect_error_popup.h"
#include "template/popups/item_unlock_popup.h"
#include "template/popups/suggest_popup.h"
#include "template/rating/rate_game_popup.h"
#include "template/settings/blend_button_setting_popup.h"
#include "template/settings/setting_popup.h"

namespace veyra {

void RegisterPopupTypes(engine::TypeRegistry& types) {
    types.Add<VeyraConnectErrorPopupView, VeyraSuggestPopupView, VeyraItemUnlockPopupView,
              VeyraRateGamePopupView>();
    types.Add<VeyraSettingPopupView, VeyraBlendButtonSettingPopupView>();
    types.Add<VeyraLeaderboardPopupView, VeyraLeaderboardItemView, VeyraLeaderboardAdapter>();
    types.Add<VeyraSettingPopupPresenter, VeyraBlendButtonSettingPopupPresenter, VeyraRateGamePopupPresenter,
              VeyraLeaderBoardPopupPresenter>();
}

}  // namespace veyra
