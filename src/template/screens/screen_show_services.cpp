/*
 * Hands each screen-shown signal to the hooks whose presenter type has the class name of the shown
 * presenter. Several hooks may match one screen, and a screen with no hook is passed over.
 */
#include "template/screens/screen_show_services.h"

#include "framework/screens/screen_signals.h"
#include "framework/signals/signal_bus.h"

namespace veyra {

void VeyraScreenShowServices::Initialize() {
    signalBus_.Subscribe<kivo::ScreenShowSignal>({this, &VeyraScreenShowServices::OnScreenShow});
}

void VeyraScreenShowServices::OnScreenShow(const kivo::ScreenShowSignal& signal) {
    const std::string shown = signal.ScreenPresenter->ClassName();
    for (const auto& hook : screenShows_) {
        if (hook->ScreenPresenter().Name() == shown) hook->OnProcessScreenShow();
    }
}

}  // namespace veyra
