/*
 * Adds the main mode's scene types, widgets, views, popups, data records and presenters to the
 * type registry that the caller passes in. It keeps no state of its own and creates no screens.
 * The registry has to be filled here before anything looks one of these types up in it.
 */
#include "game/screens/screen_types.h"

#include "engine/core/type_of.h"
#include "game/challenge/challenge_data.h"
#include "game/challenge/challenge_popup.h"
#include "game/event/event_quest_service.h"
#include "game/event/halloween_event_popup.h"
#include "game/scene_change/transition_scene.h"
#include "game/screens/collection/collection_screen.h"
#include "game/screens/home/home_screen.h"
#include "game/screens/loading/loading_scene.h"
#include "game/screens/lose/lose_screen.h"
#include "game/screens/play/play_screen.h"
#include "game/screens/popups/connect_error_popup.h"
#include "game/screens/popups/suggest_popup.h"
#include "game/screens/popups/unlock_screen.h"
#include "game/screens/widgets/ui_widgets.h"
#include "game/screens/win/win_screen.h"

namespace drivlo {

void RegisterGameScreenTypes(engine::TypeRegistry& types) {
    // The calls are grouped by role: scene pieces and widgets, full screens, popups, then two
    // features that each list their data beside their popup view.
    types.Add<LoadingSceneScope, TransitionScene, UIFade, UILoadingCar, UIGradient>();
    types.Add<HomeScreenView, PlayScreenView, WinScreenView, LoseScreenView, CollectionScreenView>();
    types.Add<SuggestPopupView, UnlockScreenView, ConnectErrorPopupView>();
    types.Add<ChallengeBlueprint, ChallengeLocalData, ChallengePopupView>();
    types.Add<EventQuestLocalData, HalloweenEventPopupView>();
    // So that quests and tutorial steps can name them.
    types.Add<HomeScreenPresenter, PlayScreenPresenter, WinScreenPresenter, LoseScreenPresenter,
              CollectionScreenPresenter, HalloweenEventPopupPresenter>();
}

}  // namespace drivlo
