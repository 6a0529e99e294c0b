/*
 * Fills the type registry it is given with the template's classes, one call for each group:
 * buttons and other widgets, layout components, the loading scene's classes, the home and gameplay
 * views, the level select classes, the end-game views and, last, four presenters. It holds no
 * state and only adds entries.
 */
#include "template/screens/screen_types.h"

#include "engine/core/type_of.h"
#include "template/badges/badge_notify_system.h"
#include "template/layout/adjust_size_box_collider.h"
#include "template/layout/responsive_camera.h"
#include "template/screens/end_game/lose_op2_screen.h"
#include "template/screens/end_game/lose_screen.h"
#include "template/screens/end_game/win_op2_screen.h"
#include "template/screens/end_game/win_screen.h"
#include "template/screens/gameplay/gameplay_screen.h"
#include "template/screens/home/home_simple_screen.h"
#include "template/screens/home/home_tap_to_play_screen.h"
#include "template/screens/level_select/level_select_screen.h"
#include "template/screens/loading/app_tracking_controller.h"
#include "template/screens/loading/loading_screen_view.h"
#include "template/tab_bar/tab_button_view.h"
#include "template/widgets/blend_button.h"
#include "template/widgets/choice_slider.h"
#include "template/widgets/fps.h"
#include "template/widgets/lucky_bar_view.h"
#include "template/widgets/open_screen_button.h"

namespace veyra {

void RegisterScreenTypes(engine::TypeRegistry& types) {
    // The classes are template arguments, so one that is renamed or removed stops the build here
    // instead of failing in a later lookup by name.
    types.Add<VeyraAdsButton, VeyraBlendButton, VeyraOnOffButton, VeyraSettingButtonView, VeyraStarRateView,
              VeyraLuckyBarView, VeyraChoiceSlider, VeyraCurrencyView, VeyraBadgeNotifyView,
              BottomBarNavigatorTabButtonView, Fps, OpenScreenButton>();
    types.Add<ResponsiveCamera, AdjustSizeBoxCollider3DWithRectTransform>();
    types.Add<AttSceneScope, AppTrackingController, VeyraLoadingScreenView>();
    types.Add<VeyraHomeTapToPlayScreenView, VeyraHomeSimpleScreenView, VeyraGameplayScreen>();
    types.Add<VeyraLevelSelectScreenView, VeyraLevelGridAdapter, VeyraLevelItemView,
              VeyraLevelItemWithStarView>();
    types.Add<VeyraWinOP2Screen, VeyraLoseOP2Screen, VeyraWinScreenView, VeyraLoseScreenView>();
    // Presenters go in beside the views because OpenScreenByName finds a screen by its presenter's
    // class name among the registered types. A name that is not found there makes it throw a
    // NotFoundError.
    types.Add<VeyraHomeTapToPlayScreenPresenter, VeyraHomeSimpleScreenPresenter, VeyraGameplayScreenPresenter,
              VeyraLevelSelectScreenPresenter>();
}

}  // namespace veyra
