#pragma once

#include "framework/screens/screen_presenter.h"

namespace kivo {

/// A screen or popup has opened, and its intro is about to play. Not fired when a popup only uncovers one.
struct ScreenShowSignal {
    ScreenPresenterPtr ScreenPresenter;
};

/// Its outro has ended.
struct ScreenCloseSignal {
    ScreenPresenterPtr ScreenPresenter;
};

struct ScreenHideSignal {
    ScreenPresenterPtr ScreenPresenter;
};

struct PopupShowedSignal {
    ScreenPresenterPtr ScreenPresenter;
};

/// A popup has closed or been hidden.
struct PopupHiddenSignal {
    ScreenPresenterPtr ScreenPresenter;
};

/// Asks the manager to join a presenter to the view that the scene already holds.
struct ManualInitScreenSignal {
    ScreenPresenterPtr ScreenPresenter;
    bool IncludingBindData = false;
};

struct ScreenSelfDestroyedSignal {
    ScreenPresenterPtr ScreenPresenter;
};

struct ForceDestroyScreenSignal {
    ScreenPresenterPtr ScreenPresenter;
};

struct PopupBlurBgShowedSignal {};
struct StartLoadingNewSceneSignal {};
struct FinishLoadingNewSceneSignal {};

}  // namespace kivo
